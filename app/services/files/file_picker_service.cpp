/*
 * Serves the FilePicker control's methods over a shared PickerState. pick_files, save_file and
 * get_directory_path turn their arguments into a FileDialogRequest, await the platform dialogs and
 * answer with paths; pick_files also records each chosen file in picked. upload matches each
 * requested entry against that record by position or name, then sends the files one after another
 * through uploadFile, turning progress and the server's answer into "upload" events. Every
 * coroutine holds the state through a shared pointer, so it may outlive the service. dispose sets
 * disposed, drops the method listener and aborts running replies, after which no event is sent.
 */
#include "services/files/file_picker_service.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <algorithm>

#include "services/files/file_upload.h"
#include "utils/debug_log.h"
#include "utils/error.h"
#include "utils/parsers/numbers.h"
#include "utils/parsers/parse_enum.h"

namespace zuna {

// A file of the last pick, kept for a later upload. Files that went stay in
// their place, marked, so that the places of the others do not shift: a
// request's "id" is the place in the pick the program was given.
struct PickedFile {
    std::string name;
    std::string path;
    // Set once the file was transferred with an answer from 200 to 204; findPicked and anyLeft
    // skip such files.
    bool sent = false;
};

// Shared by the service and every running pick or upload. network is the parent of the upload
// replies, and dispose finds them among its children.
struct PickerState {
    ControlPtr control;
    std::shared_ptr<FileDialogs> dialogs;
    QUrl pageUrl;
    QNetworkAccessManager network;
    std::vector<PickedFile> picked;
    bool disposed = false;
};

namespace {

struct UploadRequest {
    Value id;
    std::string name;
    QString url;
    QByteArray method;
};

// Text stays as it is and nil becomes empty; any other value goes through toString, so a number
// given as a name or extension still yields text.
std::string textOf(const Value& value) {
    return value.isText()  ? std::string(value.text())
           : value.isNil() ? std::string()
                           : value.toString();
}

// A non-empty allowed_extensions list forces the Custom type whatever file_type said. For example,
// file_type image with ["pdf"] gives a dialog filtered to *.pdf.
FileDialogRequest dialogRequest(const Value& args) {
    FileDialogRequest request;
    request.title = textOf(argument(args, "dialog_title"));
    request.initialDirectory = textOf(argument(args, "initial_directory"));
    request.type = parseEnum(argument(args, "file_type"), FileType::Any);
    const Value& extensions = argument(args, "allowed_extensions");
    if (extensions.isList()) {
        for (const Value& extension : extensions.list())
            request.extensions.push_back(textOf(extension));
    }
    if (!request.extensions.empty()) request.type = FileType::Custom;
    request.multiple = parseBool(argument(args, "allow_multiple"), false);
    request.fileName = textOf(argument(args, "file_name"));
    return request;
}

Value fileBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw ZunaError("Cannot read " + path + ": " + file.errorString().toStdString());
    const QByteArray data = file.readAll();
    return Value::bytes({reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size())});
}

QCoro::Task<Value> pickFiles(std::shared_ptr<PickerState> state, Value args) {
    const bool withData = parseBool(argument(args, "with_data"), false);
    FileDialogRequest request = dialogRequest(args);
    const std::vector<std::string> paths = co_await state->dialogs->openFiles(std::move(request));
    // A cancelled dialog forgets the earlier pick too: an upload then does nothing.
    state->picked.clear();
    List result;
    for (const auto& path : paths) {
        const QFileInfo info(QString::fromStdString(path));
        const std::string name = info.fileName().toStdString();
        Map file;
        // The id is the file's place in this answer, the same index its entry gets in
        // state->picked, which findPicked relies on.
        file.set("id", int64_t(result.size()));
        file.set("name", name);
        file.set("path", path);
        file.set("size", int64_t(info.size()));
        // With with_data the whole file is read into memory; a file that cannot be read raises
        // ZunaError from fileBytes.
        file.set("bytes", withData ? fileBytes(path) : Value());
        result.emplace_back(std::move(file));
        state->picked.push_back({name, path});
    }
    co_return Value(std::move(result));
}

QCoro::Task<Value> saveFile(std::shared_ptr<PickerState> state, Value args) {
    const Value content = argument(args, "src_bytes");
    FileDialogRequest request = dialogRequest(args);
    const auto path = co_await state->dialogs->saveFile(std::move(request));
    // A cancelled dialog answers nil.
    if (!path) co_return Value();
    // Without src_bytes, only the chosen path is answered and nothing is written. QSaveFile writes
    // to a temporary file and replaces the target on commit, so a failed write leaves an existing
    // file as it was.
    if (content.isBytes()) {
        QSaveFile file(QString::fromStdString(*path));
        const auto bytes = content.byteData();
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) !=
                qint64(bytes.size()) ||
            !file.commit()) {
            throw ZunaError("Cannot save " + *path + ": " + file.errorString().toStdString());
        }
    }
    co_return Value(*path);
}

QCoro::Task<Value> directoryPath(std::shared_ptr<PickerState> state, Value args) {
    FileDialogRequest request = dialogRequest(args);
    const auto path = co_await state->dialogs->directory(std::move(request));
    co_return path ? Value(*path) : Value();
}

// Sends an "upload" event holding file_name, progress and error. A success carries a progress and
// a nil error; a failure carries a nil progress and the error text. Nothing is sent after dispose.
void report(PickerState& state, const std::string& name, Value progress, Value error) {
    if (state.disposed) return;
    Map event;
    event.set("file_name", name);
    event.set("progress", std::move(progress));
    event.set("error", std::move(error));
    state.control->triggerEvent("upload", Value(std::move(event)));
}

// The picked file a request means, among those not sent yet: by position
// when it is one, else by name.
std::optional<size_t> findPicked(const PickerState& state, const UploadRequest& request) {
    // Example: picked holds a.txt (sent), b.txt, a.txt. A request with id 0 and name a.txt skips
    // place 0 because it was sent, then matches place 2 by name.
    const auto& picked = state.picked;
    if (request.id.isInt() && request.id.asInt() >= 0 &&
        size_t(request.id.asInt()) < picked.size() && !picked[size_t(request.id.asInt())].sent) {
        return size_t(request.id.asInt());
    }
    for (size_t i = 0; i < picked.size(); ++i) {
        if (!picked[i].sent && picked[i].name == request.name) return i;
    }
    return std::nullopt;
}

bool anyLeft(const PickerState& state) {
    return std::any_of(state.picked.begin(), state.picked.end(),
                       [](const PickedFile& f) { return !f.sent; });
}

QCoro::Task<void> uploadOne(std::shared_ptr<PickerState> state, UploadRequest request) {
    const auto index = findPicked(*state, request);
    if (!index) {
        debugLog("FilePicker Error: File '" + request.name + "' (id: " + request.id.toString() +
                 ") not found.");
        co_return;
    }
    // A copy, because a pick made during the awaited upload clears and refills state->picked.
    const PickedFile file = state->picked[*index];
    std::string failure;
    try {
        const QUrl url = resolveUploadUrl(request.url, state->pageUrl);
        debugLog("Uploading " + file.name);
        UploadProgress progress;
        PickerState& s = *state;
        // Named, not temporaries of the awaited call: g++ 12 may destroy
        // those twice in a coroutine.
        std::function<void()> opened = [&s, name = file.name] { report(s, name, 0.0, Value()); };
        std::function<void(double)> chunk = [&s, &progress, name = file.name](double fraction) {
            if (const auto shown = progress.afterChunk(fraction)) report(s, name, *shown, Value());
        };
        const QString path = QString::fromStdString(file.path);
        auto sending = uploadFile(state->network, path, url, request.method, opened, chunk);
        const UploadAnswer answer = co_await sending;
        // A file of nothing is complete as soon as it is sent.
        const double sent =
            QFileInfo(QString::fromStdString(file.path)).size() == 0 ? 1.0 : progress.last();
        // Progress is only reported for files larger than zero bytes, so an empty file's last()
        // stays 0 and is replaced by 1 above. Any status from 200 to 204 counts as success; any
        // other, such as 404, reports the code and the response body as the error.
        if (answer.status >= 200 && answer.status <= 204) {
            report(*state, file.name, sent, Value());
        } else {
            report(*state, file.name, Value(),
                   "Upload endpoint returned code " + std::to_string(answer.status) + ": " +
                       answer.body.toStdString());
        }
        // Transferred: it is not offered for another upload. (A new pick
        // may have replaced the list meanwhile.)
        if (*index < state->picked.size() && state->picked[*index].path == file.path) {
            state->picked[*index].sent = true;
        }
        co_return;
    } catch (const std::exception& e) {
        // Errors from resolving the address or from uploadFile become a failure event carrying the
        // exception's text; report sends nothing if the service was disposed meanwhile.
        failure = e.what();
    }
    report(*state, file.name, Value(), failure);
}

QCoro::Task<void> uploadAll(std::shared_ptr<PickerState> state,
                            std::vector<UploadRequest> requests) {
    for (auto& request : requests) {
        // Checked before each file, so disposing stops the files not yet started; files are sent
        // strictly one after another.
        if (state->disposed) co_return;
        co_await uploadOne(state, std::move(request));
    }
}

std::vector<UploadRequest> uploadRequests(const Value& args) {
    std::vector<UploadRequest> requests;
    const Value& files = argument(args, "files");
    if (!files.isList()) return requests;
    for (const Value& item : files.list()) {
        // Entries that are not maps are skipped; a missing or empty method means PUT.
        if (!item.isMap()) continue;
        const std::string method = textOf(argument(item, "method"));
        requests.push_back({argument(item, "id"), textOf(argument(item, "name")),
                            QString::fromStdString(textOf(argument(item, "upload_url"))),
                            QByteArray::fromStdString(method.empty() ? "PUT" : method)});
    }
    return requests;
}

}  // namespace

FilePickerService::FilePickerService(ControlPtr control, std::shared_ptr<FileDialogs> dialogs,
                                     QUrl pageUrl)
    : ZunaService(control), state_(std::make_shared<PickerState>()) {
    state_->control = std::move(control);
    state_->dialogs = std::move(dialogs);
    state_->pageUrl = std::move(pageUrl);
}

FilePickerService::~FilePickerService() {
    // dispose does nothing the second time, so an explicit dispose followed by destruction runs
    // its work once.
    dispose();
}

void FilePickerService::init() {
    const auto state = state_;
    // Each handler captures the shared state rather than this, so a dialog or upload still
    // awaiting keeps the state alive after the service is gone.
    MethodListener::Methods methods = {
        {"pick_files", [state](Value args) { return pickFiles(state, std::move(args)); }},
        {"save_file", [state](Value args) { return saveFile(state, std::move(args)); }},
        {"get_directory_path",
         [state](Value args) { return directoryPath(state, std::move(args)); }},
        // Answers at once; the files go one after the other in the background.
        {"upload", MethodListener::now([state](const Value& args) {
             // Nothing starts when no pick exists or every picked file was sent. The upload task
             // is not awaited, so the method answers before any file goes.
             if (anyLeft(*state)) uploadAll(state, uploadRequests(args));
         })},
    };
    methods_.emplace(
        control(), std::move(methods),
        MethodListener::Options{.unknown = "Unknown FilePicker method: ", .logAs = "FilePicker"});
}

void FilePickerService::dispose() {
    // A second call, such as the one from the destructor, returns here.
    if (state_->disposed) return;
    state_->disposed = true;
    // Resetting the listener stops further method calls from reaching the service.
    methods_.reset();
    // A running upload ends with its request; it reports nothing more.
    for (QNetworkReply* reply : state_->network.findChildren<QNetworkReply*>())
        reply->abort();
}

}  // namespace zuna
