/*
 * Checks two rules. BootStatusObservable tells its listeners only when the value changes.
 * BootStatus equality tells an empty message apart from no message at all.
 */
#include "startup/boot_status.h"

#include <gtest/gtest.h>

namespace zuna {
namespace {

TEST(BootStatusTest, OnlyADifferentValueNotifies) {
    BootStatusObservable status;
    int told = 0;
    status.listen([&] { ++told; });
    status.set(BootStatus{});  // equal to the initial value
    EXPECT_EQ(told, 0);
    // Fields in order: stage, message, ready; ready true makes this differ from the default.
    status.set(BootStatus{BootStage::startingUp, std::nullopt, true});
    EXPECT_EQ(told, 1);
    status.set(BootStatus{BootStage::startingUp, std::nullopt, true});
    EXPECT_EQ(told, 1);
}

TEST(BootStatusTest, AnEmptyMessageIsNotNoMessage) {
    EXPECT_NE((BootStatus{BootStage::startingUp, std::string(), false}),
              (BootStatus{BootStage::startingUp, std::nullopt, false}));
    EXPECT_NE((BootStatus{BootStage::preparing, std::nullopt, false}), BootStatus{});
}

}  // namespace
}  // namespace zuna
