#pragma once
// FormatGold: big-number text in Korean units of ten thousand, the routine every class that shows
// numbers shares (each passes its own unit list). Only the two leading non-zero groups of four
// digits are written, each with its unit.
#include <array>
#include <string>
#include <string_view>

using GoldUnits = std::array<std::string_view, 18>;

// The standard list: units 1 to 7 end in one space, the later ones have none.
inline constexpr GoldUnits kGoldUnits{"",   "만 ", "억 ", "조 ", "경 ", "해 ", "자 ", "양 ", "구",
                                      "간", "정",  "재",  "극",  "항",  "아",  "나",  "불",  "무"};
// The stat sheet's list: the same words without spaces.
inline constexpr GoldUnits kGoldUnitsNoSpace{"",   "만", "억", "조", "경", "해", "자", "양", "구",
                                             "간", "정", "재", "극", "항", "아", "나", "불", "무"};

// 0 gives "0", a value that rounds to 0 the empty text. Negative values get a leading "-", values
// from 10^72 on read as the largest value the units cover, NaN as "0".
[[nodiscard]] std::string FormatGold(double gold, const GoldUnits& arrDecimal = kGoldUnits);

// The dungeon hub's variant: above 10^20 the value is read in units of 10^20 with the unit words
// five places further along, and the digits below 10^20 are dropped.
[[nodiscard]] std::string FormatGoldHigh(double value);

// The decimal numeral both big-number rules start from: the value cut to 15 significant digits,
// rounded to an integer with halves away from zero, no exponent; empty when it rounds to 0.
[[nodiscard]] std::string GoldDigits(double value);
