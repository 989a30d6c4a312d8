#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "models/value.h"

namespace zuna {

// Bodies the client sends: built with every field, turned into a map by
// toMap with the keys in protocol order. Bodies the client receives: read by
// fromJson, which raises ZunaError for a missing required key or a value of
// the wrong kind. Unknown keys are ignored.

struct PaddingData {
    double top = 0, right = 0, bottom = 0, left = 0;

    Map toMap() const;
    friend bool operator==(const PaddingData&, const PaddingData&) = default;
};

// The page's "media" property.
struct PageMediaData {
    PaddingData padding;
    PaddingData viewPadding;
    PaddingData viewInsets;
    double devicePixelRatio = 0;
    std::string orientation = "portrait";
    bool alwaysUse24HourFormat = false;

    Map toMap() const;
    friend bool operator==(const PageMediaData&, const PageMediaData&) = default;
};

struct RegisterClientRequestBody {
    Value sessionId;  // this client always sends nil
    std::string pageName;
    Map page;

    Map toMap() const;
};

struct RegisterClientResponseBody {
    Value sessionId;  // text or nil
    Map pagePatch;
    Value error;  // nil or empty text: accepted

    static RegisterClientResponseBody fromJson(const Map& map);
    bool accepted() const { return error.isNil() || (error.isText() && error.text().empty()); }
};

struct PatchControlRequestBody {
    int64_t id = 0;
    List patch;

    static PatchControlRequestBody fromJson(const Map& map);
};

struct ControlEventBody {
    int64_t target = 0;
    std::string name;
    Value data;

    Map toMap() const;
};

struct UpdateControlBody {
    int64_t id = 0;
    Map props;

    Map toMap() const;
};

struct InvokeMethodRequestBody {
    int64_t controlId = 0;
    std::string callId;
    std::string name;
    Value args;
    Duration timeout{10'000'000};

    static InvokeMethodRequestBody fromJson(const Map& map);
};

struct InvokeMethodResponseBody {
    int64_t controlId = 0;
    std::string callId;
    Value result;
    std::optional<std::string> error;

    Map toMap() const;
};

struct SessionCrashedBody {
    std::string message;

    static SessionCrashedBody fromJson(const Map& map);
};

struct PythonOutputBody {
    std::string text;
    bool isStderr = false;

    static PythonOutputBody fromJson(const Map& map);
};

// "page_name" from a page URL: its path without one leading and one trailing
// "/", cut to the first two segments.
std::string pageNameFromUrl(std::string_view url);

}  // namespace zuna
