/*
 * Pins the exact text of the gold formatters, which cut a number into groups of four decimal
 * digits and put a Korean unit after each. FormatGold keeps two groups, FormatGoldHigh does so for
 * large values too, and MoneyUnitString keeps every non-zero group.
 */
#include "shell/Extensions.hpp"
#include "shell/FormatGold.hpp"
#include "shell/MoneyUnitString.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase {
    double Value;
    std::string Text;
};

// A unit's trailing space belongs to the text, so 123456789 (groups 1, 2345, 6789) gives two units
// and ends in a space. Zero groups are skipped: 100000001 shows its last group. Exact 0 prints
// "0", but 0.3 rounds to an empty text.
TEST(FormatGold, WritesTheTwoLeadingGroupsWithTheirUnits) {
    const TextCase cases[] = {
        {0, "0"},
        {0.3, ""},
        {0.4, ""},
        {0.5, "1"},
        {2.5, "3"},
        {7, "7"},
        {9999, "9999"},
        {10000, "1만 "},
        {12345, "1만 2345"},
        {12345678, "1234만 5678"},
        {99999999, "9999만 9999"},
        {100000001, "1억 1"},
        {123456789, "1억 2345만 "},
        {1234567890123, "1조 2345억 "},
        {1e16, "1경 "},
        {1e20, "1해 "},
        {1e28, "1양 "},
        {1e32, "1구"},
        {1.5e33, "15구"},
        {1e68, "1무"},
        {1e80, "9999무9999불"},
        {-12345, "-1만 2345"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(FormatGold(c.Value), c.Text) << c.Value;
}

TEST(FormatGold, CutsToFifteenSignificantDigitsBeforeRounding) {
    EXPECT_EQ(GoldDigits(1.23456789012345678e17), "123456789012346000");
    EXPECT_EQ(GoldDigits(1234567.4999999999), "1234568") << "15 digits give .500, which rounds up";
    // The carry adds a digit: six nines and a half become a seven-digit number.
    EXPECT_EQ(GoldDigits(999999.5), "1000000");
    EXPECT_EQ(GoldDigits(0.3), "");
}

TEST(FormatGold, StatSheetListHasNoSpaces) {
    EXPECT_EQ(FormatGold(12345, kGoldUnitsNoSpace), "1만2345");
    EXPECT_EQ(FormatGold(123456789, kGoldUnitsNoSpace), "1억2345만");
}

TEST(FormatGoldHigh, AboveTenToTheTwentyReadsInUnitsFivePlacesOn) {
    const TextCase cases[] = {
        {0, "0"},
        {0.3, ""},
        {12345, "1만 2345"},
        {1e20, "1해 "},
        {1.5e21, "15해 "},
        {3e24, "3자 "},
        {1.23456789e28, "1양 2345자 "},
    };
    for (const TextCase& c : cases) EXPECT_EQ(FormatGoldHigh(c.Value), c.Text) << c.Value;
}

TEST(MoneyUnitString, WritesEveryNonZeroGroupWithoutSpaces) {
    const TextCase cases[] = {
        {0, "0"},       {0.3, ""},        {7, "7"},
        {10000, "1만"}, {10005, "1만5"},  {123456789, "1억2345만6789"},
        {1e20, "1해"},  {1.2e21, "12해"}, {1e30, "10000000000"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(MoneyUnitString::ToString(c.Value), c.Text) << c.Value;
}

TEST(Extensions, IntAndFloatUseTheMoneyUnitForm) {
    EXPECT_EQ(Extensions::ToMoneyString(123456789), "1억2345만6789");
    // 10005 is exact in a float, so no rounding blurs the expected text.
    EXPECT_EQ(Extensions::ToMoneyFloatString(10005.0f), "1만5");
}

}  // namespace
