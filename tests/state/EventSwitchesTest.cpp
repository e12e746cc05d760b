/*
 * Pins how one JSON reply serves three separate readers: every reader looks up its own keys and
 * gives nullopt when one of them is absent or unreadable, whatever the other readers make of the
 * same text.
 */
#include "state/EventSwitches.hpp"

#include <gtest/gtest.h>

namespace {
constexpr const char* kFull =
    R"({"percent":250,"active":true,"iconactive":false,"adevent":1,"hottimegold":3,"emergency":0})";
}

TEST(EventSwitches, EachPollReadsItsOwnKeys) {
    EXPECT_EQ(EventSwitches::ReadEventCoins(kFull), (EventSwitches::EventCoins{250, true, false}));
    EXPECT_EQ(EventSwitches::ReadHotTime(kFull), (EventSwitches::HotTime{3, 0}));
    EXPECT_EQ(EventSwitches::ReadAdEvent(kFull), 1);
}

TEST(EventSwitches, AReplyMissingOneKeyOfAPollChangesNothingOfIt) {
    const char* noIcon = R"({"percent":250,"active":true,"hottimegold":3,"emergency":1})";

    // Percent and active are present here, yet the missing iconactive voids the whole struct.
    EXPECT_EQ(EventSwitches::ReadEventCoins(noIcon), std::nullopt);
    EXPECT_EQ(EventSwitches::ReadHotTime(noIcon), (EventSwitches::HotTime{3, 1})) << "the other poll still reads";
    EXPECT_EQ(EventSwitches::ReadAdEvent(noIcon), std::nullopt);
}

TEST(EventSwitches, ValuesThatAreNotTheirTypeFail) {
    for (const char* reply : {R"({"hottimegold":2.5,"emergency":0})", R"({"hottimegold":"x","emergency":0})",
                              R"({"hottimegold":[],"emergency":0})", "", "not json"})
        EXPECT_EQ(EventSwitches::ReadHotTime(reply), std::nullopt) << reply;
    // Conversion goes by value: the text "2" and the double 1.0 read as whole numbers, while 2.5
    // above fails.
    EXPECT_EQ(EventSwitches::ReadHotTime(R"({"hottimegold":"2","emergency":1.0})"), (EventSwitches::HotTime{2, 1}));
}
