#pragma once

#include <QUrl>
#include <memory>
#include <optional>

#include "controls/core/method_listener.h"
#include "services/files/file_dialogs.h"
#include "services/zuna_service.h"

namespace zuna {

struct PickerState;

// The "FilePicker" control's service: the open, save and folder dialogs,
// and uploads of the files last picked, reported as "upload" events.
class FilePickerService final : public ZunaService {
public:
    // Relative upload addresses go to the host and port of pageUrl.
    FilePickerService(ControlPtr control, std::shared_ptr<FileDialogs> dialogs, QUrl pageUrl);
    ~FilePickerService() override;

    void init() override;
    void dispose() override;

private:
    // Shared with the dialogs and uploads still running, which may outlive
    // the service: they stop once it is disposed.
    std::shared_ptr<PickerState> state_;
    std::optional<MethodListener> methods_;
};

}  // namespace zuna
