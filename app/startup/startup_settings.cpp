/*
 * Parses the build's text settings: a case-insensitive boolean, and Base64-encoded JSON
 * boot-screen options that are converted into the models' Value tree by a recursive fromJson.
 * Malformed options are logged and give an empty map rather than an error.
 */
#include "startup/startup_settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "utils/debug_log.h"
#include "utils/parsers/base64.h"

namespace zuna {
namespace {

Value fromJson(const QJsonValue& json) {
    switch (json.type()) {
        case QJsonValue::Bool: return Value(json.toBool());
        case QJsonValue::Double: {
            const double number = json.toDouble();
            // Whole numbers stay integers, as the options' parsers expect.
            if (number == double(int64_t(number)) && std::abs(number) < 9.0e15) return Value(int64_t(number));
            return Value(number);
        }
        case QJsonValue::String: return Value(json.toString().toStdString());
        case QJsonValue::Array: {
            List list;
            for (const QJsonValue& item : json.toArray()) list.push_back(fromJson(item));
            return Value(std::move(list));
        }
        case QJsonValue::Object: {
            Map map;
            const QJsonObject object = json.toObject();
            // Keys become string Values; values convert recursively, so nested objects and arrays
            // keep their shape.
            for (auto it = object.begin(); it != object.end(); ++it) map.set(Value(it.key().toStdString()), fromJson(*it));
            return Value(std::move(map));
        }
        // JSON null and undefined become an empty Value.
        default: return Value();
    }
}

}  // namespace

std::optional<bool> parseHideWindowOnStart(std::string_view text) {
    // Compared after lowering, so "TRUE" gives true and "None" gives no value.
    const QString lower = QString::fromUtf8(text.data(), qsizetype(text.size())).toLower();
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

Map parseBootScreenOptions(std::string_view base64) {
    const auto bytes = decodeBase64(base64);
    if (!bytes) {
        debugLog("Boot screen options are not Base64; none are used");
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size())), &error);
    // Valid JSON that is an array or a scalar is rejected as well, since only an object can become
    // a Map.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        debugLog("Boot screen options are not a JSON object; none are used");
        return {};
    }
    return fromJson(document.object()).map();
}

}  // namespace zuna
