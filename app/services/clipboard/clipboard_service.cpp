/*
 * Serves the Clipboard control's six methods over a SystemClipboard. init builds the method table,
 * whose lambdas hold their own pointer to the clipboard, and puts it in a MethodListener on the
 * control; dispose destroys that listener. Argument helpers convert non-text values to text and
 * integer lists to image bytes.
 */
#include "services/clipboard/clipboard_service.h"

#include "utils/error.h"

namespace zuna {
namespace {

// Image bytes come as bytes, or as a list of integers 0-255.
std::vector<uint8_t> imageBytes(const Value& data) {
    // A list is checked item by item. For example, [137, 80] gives two bytes, while 256, -1 or a
    // non-integer item throws.
    if (data.isBytes()) return {data.byteData().begin(), data.byteData().end()};
    if (data.isList()) {
        std::vector<uint8_t> bytes;
        bytes.reserve(data.list().size());
        for (const Value& item : data.list()) {
            if (!item.isInt() || item.asInt() < 0 || item.asInt() > 255) {
                throw ZunaError("Image data must be bytes or a list of integers 0-255");
            }
            bytes.push_back(static_cast<uint8_t>(item.asInt()));
        }
        return bytes;
    }
    throw ZunaError("Image data must be bytes or a list of integers 0-255");
}

std::string textOf(const Value& value) {
    // Non-text values are passed as their toString text rather than rejected.
    return value.isText() ? std::string(value.text()) : value.toString();
}

}  // namespace

ClipboardService::ClipboardService(ControlPtr control, std::shared_ptr<SystemClipboard> clipboard)
    : ZunaService(std::move(control)), clipboard_(std::move(clipboard)) {}

void ClipboardService::init() {
    using M = MethodListener;
    // Each lambda captures a copy of this shared_ptr, so the clipboard stays alive as long as the
    // method table does.
    const auto board = clipboard_;
    M::Methods methods = {
        {"set", M::now([board](const Value& a) {
             const Value& data = argument(a, "data");
             // Nil data sets the clipboard to empty text.
             board->setText(data.isNil() ? std::string() : textOf(data));
         })},
        {"get", M::now([board](const Value&) {
             const auto text = board->text();
             // No text on the clipboard is answered with nil.
             return text ? Value(*text) : Value();
         })},
        {"set_image",
         M::now([board](const Value& a) { board->setImage(imageBytes(argument(a, "data"))); })},
        {"get_image", M::now([board](const Value&) {
             const auto image = board->image();
             return image ? Value::bytes(*image) : Value();
         })},
        {"set_files", M::now([board](const Value& a) {
             const Value& files = argument(a, "files");
             std::vector<std::string> paths;
             // Anything but a list sets an empty file list.
             if (files.isList()) {
                 for (const Value& file : files.list())
                     paths.push_back(textOf(file));
             }
             board->setFiles(paths);
         })},
        {"get_files", M::now([board](const Value&) {
             List paths;
             for (auto& path : board->files())
                 paths.emplace_back(path);
             return Value(std::move(paths));
         })},
    };
    // A call to a name not in the table gets the "Unknown Clipboard method: " message.
    methods_.emplace(
        control(), std::move(methods),
        M::Options{.unknown = "Unknown Clipboard method: ", .logAs = "ClipboardService"});
}

void ClipboardService::dispose() {
    methods_.reset();
}

}  // namespace zuna
