#pragma once

#include <QTimer>
#include <chrono>

#include "boot_screen.h"

namespace zuna {

// The framework's default boot screen: an optional spinner and stage text
// while loading; once the status carries a message, an error card with a
// "Copy" button. Colours follow the "bgcolor", "spinner_color" and
// "text_color" options for the chosen brightness, else the theme.
class ZunaBootScreen : public BootScreen {
    Q_OBJECT
public:
    explicit ZunaBootScreen(const BootScreenRequest& request,
                            std::chrono::milliseconds noticeDuration = std::chrono::seconds(4));

private:
    void refresh() override;
    Q_SLOT void copyMessage();

    QTimer noticeTimer_;
};

}  // namespace zuna
