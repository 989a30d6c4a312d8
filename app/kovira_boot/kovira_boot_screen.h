#pragma once

#include <QTimer>
#include <chrono>
#include <string>

#include "controls/boot/boot_screen.h"

namespace zuna {

// The product's boot screen: the busy image while the program starts; the
// still image with a failure text, the support address, a diagnostic code
// and "Close" when the start failed or took longer than the timeout. In
// English, or in Arabic on an Arabic desktop.
class KoviraBootScreen : public BootScreen {
    Q_OBJECT
public:
    KoviraBootScreen(const BootScreenRequest& request, std::chrono::milliseconds timeout,
                     std::string supportAddress);

private:
    void refresh() override;
    Q_SLOT void closeWindow();

    QTimer timeout_;
    bool timedOut_ = false;
};

}  // namespace zuna
