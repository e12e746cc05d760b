/*
 * Checks how '@'-separated and plain-text server replies are read.
 */
#include "state/InsideCheckReply.hpp"

#include <gtest/gtest.h>

// Fields count from zero, so the date in field two is passed over; a reply that ends before field
// three gives nullopt.
TEST(InsideCheckReply, SavedCopyIsFieldsOneAndThree) {
    EXPECT_EQ(InsideCheckReply::ReadSavedCopy("저장@벨미르@2026-12-26 09:00:00@2026-12-26 09:05:07 AM"),
              (InsideCheckReply::SavedCopy{"벨미르", "2026-12-26 09:05:07 AM"}));
    for (const char* reply : {"", "없음", "저장@벨미르@x"})
        EXPECT_EQ(InsideCheckReply::ReadSavedCopy(reply), std::nullopt) << reply;
}

TEST(InsideCheckReply, DeviceCheckRefusesOnlyOnTheMarker) {
    EXPECT_TRUE(InsideCheckReply::OtherDevice("중복계정"));
    EXPECT_FALSE(InsideCheckReply::OtherDevice("정상"));
    EXPECT_FALSE(InsideCheckReply::OtherDevice("")) << "a failed check lets the upload go ahead";
}
