/*
 * Table tests for isOrderPopup and isGuid. A popup value is "kind:id", where kind is sale or
 * purchase and id is lowercase "new" or a GUID in either case. An optional return id must itself
 * be a GUID. Any unreadable value, a wrong length, a wrong kind, braces or a misplaced dash
 * rejects the popup.
 */
#include "host/core/order_popup.h"

#include <gtest/gtest.h>

namespace kovira {
namespace {

// One GUID in the 36-character 8-4-4-4-12 form, lowercase and uppercase; both forms are accepted.
const std::string kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
const std::string kUpperGuid = "0F8FAD5B-D9CB-469F-A165-70867728950E";

TEST(OrderPopupTest, WhichVariablesMakeAPopup) {
    using E = EnvironmentValue;
    struct Case {
        const char* what;
        E popup, returnId;
        bool popupRole;
    };
    const Case cases[] = {
        {"new sale, no return id", E::of("sale:new"), E::missing(), true},
        {"purchase by guid, return id", E::of("purchase:" + kUpperGuid), E::of(kGuid), true},
        {"sale by lower-case guid", E::of("sale:" + kGuid), E::missing(), true},
        {"no popup variable", E::missing(), E::missing(), false},
        {"empty id", E::of("sale:"), E::missing(), false},
        {"NEW in capitals", E::of("sale:NEW"), E::missing(), false},
        {"unknown kind", E::of("refund:new"), E::missing(), false},
        {"64 characters", E::of("sale:" + std::string(59, 'n')), E::missing(), false},
        {"guid with braces", E::of("sale:{" + kGuid + "}"), E::missing(), false},
        {"return id of 35", E::of("sale:new"), E::of(kGuid.substr(1)), false},
        {"return id of 37", E::of("sale:new"), E::of(kGuid + "0"), false},
        {"return id without the dash at 23",
         E::of("sale:new"), E::of(kGuid.substr(0, 23) + "0" + kGuid.substr(24)), false},
        {"return id unreadable", E::of("sale:new"), E::failed(), false},
        {"popup unreadable", E::failed(), E::missing(), false},
    };
    // The case name is printed with a failure, to tell the rows apart.
    for (const auto& c : cases) EXPECT_EQ(isOrderPopup(c.popup, c.returnId), c.popupRole) << c.what;
}

TEST(OrderPopupTest, GuidForm) {
    EXPECT_TRUE(isGuid(kGuid));
    EXPECT_TRUE(isGuid(kUpperGuid));
    // Same length, but the last character 'g' is not hexadecimal.
    EXPECT_FALSE(isGuid("0f8fad5b-d9cb-469f-a165-70867728950g"));
    // The first dash is moved one place later, so the groups become 9-3-4-4-12.
    EXPECT_FALSE(isGuid("0f8fad5bd-9cb-469f-a165-70867728950e"));
}

}  // namespace
}  // namespace kovira
