/*
 * Converts protocol message bodies to and from Map values. Outgoing bodies build their Map in a
 * fixed key order. Incoming bodies are read through BodyReader, which looks up each key, checks
 * its kind and throws ZunaError naming the body and the key. pageNameFromUrl derives a page name
 * from a URL by plain string slicing.
 */
#include "messages.h"

#include <algorithm>
#include <limits>

#include "utils/error.h"

namespace zuna {
namespace {

// Reads the fields of one received body, naming it in every error.
class BodyReader {
public:
    // Holds a reference to the map and a pointer to the body name, so both must outlive the
    // reader. Each fromJson here builds and drops its reader inside one call.
    BodyReader(const Map& map, const char* body) : map_(map), body_(body) {}

    const Value& required(std::string_view key) const {
        const Value* v = map_.find(key);
        if (!v) fail(key, "is missing");
        return *v;
    }
    int64_t requiredInt(std::string_view key) const {
        const Value& v = required(key);
        if (!v.isInt()) fail(key, "must be an integer");
        return v.asInt();
    }
    std::string requiredText(std::string_view key) const {
        const Value& v = required(key);
        if (!v.isText()) fail(key, "must be a text");
        return std::string(v.text());
    }
    const Map& requiredMap(std::string_view key) const {
        const Value& v = required(key);
        if (!v.isMap()) fail(key, "must be a map");
        return v.map();
    }
    const List& requiredList(std::string_view key) const {
        const Value& v = required(key);
        if (!v.isList()) fail(key, "must be a list");
        return v.list();
    }
    // Absent or nil gives nil; otherwise it must be a text.
    Value optionalText(std::string_view key) const {
        const Value& v = map_.get(key);
        if (!v.isNil() && !v.isText()) fail(key, "must be a text or nil");
        return v;
    }
    bool optionalBool(std::string_view key, bool defaultValue) const {
        const Value& v = map_.get(key);
        if (v.isNil()) return defaultValue;
        if (!v.isBool()) fail(key, "must be a bool or nil");
        return v.asBool();
    }
    const Value& optional(std::string_view key) const { return map_.get(key); }
    bool has(std::string_view key) const { return map_.contains(key); }

private:
    // The message reads, for example, InvokeMethodRequestBody: "call_id" is missing.
    [[noreturn]] void fail(std::string_view key, const char* problem) const {
        throw ZunaError(std::string(body_) + ": \"" + std::string(key) + "\" " + problem);
    }

    const Map& map_;
    const char* body_;
};

// Copies the map in source order, keeping values as they are. Any key that is not text is replaced
// by a text key made from its toString.
Map textKeyed(const Map& source) {
    Map copy;
    copy.reserve(source.size());
    for (const auto& [k, v] : source) copy.append(k.isText() ? k : Value(k.toString()), v);
    return copy;
}

}  // namespace

Map PaddingData::toMap() const {
    return Map{{"top", top}, {"right", right}, {"bottom", bottom}, {"left", left}};
}

Map PageMediaData::toMap() const {
    return Map{{"padding", Value(padding.toMap())},
               {"view_padding", Value(viewPadding.toMap())},
               {"view_insets", Value(viewInsets.toMap())},
               {"device_pixel_ratio", devicePixelRatio},
               {"orientation", orientation},
               {"always_use_24_hour_format", alwaysUse24HourFormat}};
}

Map RegisterClientRequestBody::toMap() const {
    return Map{{"session_id", sessionId}, {"page_name", pageName}, {"page", Value(page)}};
}

RegisterClientResponseBody RegisterClientResponseBody::fromJson(const Map& map) {
    BodyReader r(map, "RegisterClientResponseBody");
    RegisterClientResponseBody body;
    body.sessionId = r.optionalText("session_id");
    // page_patch is required, and its keys come out as text even when the sender used other key
    // kinds.
    body.pagePatch = textKeyed(r.requiredMap("page_patch"));
    body.error = r.optionalText("error");
    return body;
}

PatchControlRequestBody PatchControlRequestBody::fromJson(const Map& map) {
    BodyReader r(map, "PatchControlRequestBody");
    PatchControlRequestBody body;
    body.id = r.requiredInt("id");
    body.patch = r.requiredList("patch");
    return body;
}

Map ControlEventBody::toMap() const {
    return Map{{"target", target}, {"name", name}, {"data", data}};
}

Map UpdateControlBody::toMap() const { return Map{{"id", id}, {"props", Value(props)}}; }

InvokeMethodRequestBody InvokeMethodRequestBody::fromJson(const Map& map) {
    BodyReader r(map, "InvokeMethodRequestBody");
    InvokeMethodRequestBody body;
    body.controlId = r.requiredInt("control_id");
    body.callId = r.requiredText("call_id");
    body.name = r.requiredText("name");
    // args may be absent, in which case it stays whatever optional gives for a missing key.
    body.args = r.optional("args");
    // A timeout key that is present but nil still goes to requiredInt and fails as "must be an
    // integer". An absent key keeps the default of 10'000'000 microseconds.
    if (r.has("timeout")) {
        // Clamped so that the microsecond count cannot overflow.
        constexpr int64_t kMaxSeconds = std::numeric_limits<int64_t>::max() / 1'000'000;
        // kMaxSeconds is 9223372036854, so seconds * 1'000'000 stays within int64. For example, a
        // timeout of 5 becomes Duration{5'000'000}. Negative values are clamped symmetrically
        // rather than rejected.
        const int64_t seconds = std::clamp(r.requiredInt("timeout"), -kMaxSeconds, kMaxSeconds);
        body.timeout = Duration{seconds * 1'000'000};
    }
    return body;
}

Map InvokeMethodResponseBody::toMap() const {
    return Map{{"control_id", controlId},
               {"call_id", callId},
               {"result", result},
               {"error", error ? Value(*error) : Value()}};
}

SessionCrashedBody SessionCrashedBody::fromJson(const Map& map) {
    return SessionCrashedBody{BodyReader(map, "SessionCrashedBody").requiredText("message")};
}

PythonOutputBody PythonOutputBody::fromJson(const Map& map) {
    BodyReader r(map, "PythonOutputBody");
    // is_stderr is optional and defaults to false.
    return PythonOutputBody{r.requiredText("text"), r.optionalBool("is_stderr", false)};
}

std::string pageNameFromUrl(std::string_view url) {
    std::string_view path = url;
    if (const size_t scheme = url.find("://"); scheme != std::string_view::npos) {
        const std::string_view rest = url.substr(scheme + 3);
        const size_t slash = rest.find_first_of("/?#");
        path = slash == std::string_view::npos || rest[slash] != '/' ? std::string_view()
                                                                      : rest.substr(slash);
    }
    path = path.substr(0, path.find_first_of("?#"));
    if (path.starts_with('/')) path.remove_prefix(1);
    if (path.ends_with('/')) path.remove_suffix(1);
    if (path.empty()) return {};
    const size_t first = path.find('/');
    if (first == std::string_view::npos) return std::string(path);
    // With no second "/", second is npos and substr keeps the whole path. For example, "a/b" stays
    // "a/b".
    const size_t second = path.find('/', first + 1);
    return std::string(path.substr(0, second));
}

}  // namespace zuna
