#pragma once

// The engine's standard method codec: a method call is the method name
// followed by one argument value; a reply is a success envelope with a
// value or an error envelope with code, message and details.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kovira::engine {

using EncodableValue = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string>;

struct MethodCall {
    std::string method;
    EncodableValue argument;  // std::monostate when the call has none
};

struct MethodResult {
    bool success = false;
    EncodableValue value;       // on success
    std::string code, message;  // on error
    EncodableValue details;
};

std::vector<uint8_t> encodeMethodCall(const MethodCall& call);
// Nothing when the bytes are not a method call.
std::optional<MethodCall> decodeMethodCall(const uint8_t* data, size_t size);

std::vector<uint8_t> encodeSuccess(const EncodableValue& value = {});
std::vector<uint8_t> encodeError(const std::string& code, const std::string& message,
                                 const EncodableValue& details = {});
std::optional<MethodResult> decodeResult(const uint8_t* data, size_t size);

}  // namespace kovira::engine
