/*
 * Writes large numbers as text in two steps: GoldDigits turns the double into a plain decimal
 * numeral, and WriteGroups cuts that into groups of four and adds the units. FormatGold and
 * FormatGoldHigh handle the special values and cap the size first, so the highest group still has
 * a unit of its own.
 */
#include "shell/FormatGold.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr int kGroupDigits = 4;
constexpr int kSignificantDigits = 15;
constexpr int kHighUnitShift = 5;  // 10^20 = five groups
constexpr double kHighThreshold = 1e20;
constexpr double kLargestShown = 9.99999999999999e71;  // the last value below 10^72 with 15 digits

// Groups of four digits from the most significant, at most two non-zero ones written, each with
// arrDecimal[position + shift].
std::string WriteGroups(const std::string& digits, const GoldUnits& arrDecimal, int shift) {
    const int length = static_cast<int>(digits.size());
    if (length == 0) return {};
    const int groups = (length + kGroupDigits - 1) / kGroupDigits;
    // Nine digits make three groups with one digit in the first: "123456789" is cut into 1, 2345
    // and 6789 and written as "1억 2345만 ".
    const int lead = length - (groups - 1) * kGroupDigits;  // digits in the first group
    std::string text;
    int written = 0;
    for (int g = 0, at = 0; g < groups && written < 2; ++g) {
        const int width = g == 0 ? lead : kGroupDigits;
        const int value = std::atoi(digits.substr(static_cast<size_t>(at), static_cast<size_t>(width)).c_str());
        at += width;
        // A zero group is not counted as written, so "100000005" gives "1억 5".
        if (value == 0) continue;
        const int unit = std::min(groups - 1 - g + shift, static_cast<int>(arrDecimal.size()) - 1);
        text += std::to_string(value);
        text.append(arrDecimal[static_cast<size_t>(unit)]);
        ++written;
    }
    return text;
}
}  // namespace

// Callers must cap infinity first, because the code below picks digits from fixed places in the
// printed text.
std::string GoldDigits(double value) {
    if (!(value > 0)) return {};
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, value);
    std::string mantissa;
    mantissa += buffer[0];
    mantissa.append(buffer + 2, kSignificantDigits - 1);
    // Skips the first digit, the point, 14 more digits and the "e"; atoi accepts the sign that
    // follows.
    const int exponent = std::atoi(buffer + 2 + kSignificantDigits - 1 + 1);
    if (exponent < -1) return {};
    if (exponent == -1) return mantissa[0] >= '5' ? "1" : "";
    if (exponent >= kSignificantDigits - 1)
        return mantissa + std::string(static_cast<size_t>(exponent - (kSignificantDigits - 1)), '0');

    std::string whole = mantissa.substr(0, static_cast<size_t>(exponent) + 1);
    // The first digit after the point decides the rounding: 12345.6 becomes "12346". A run of
    // nines carries to the left, so 9999.5 turns "9999" into "0000" and then "10000".
    if (mantissa[static_cast<size_t>(exponent) + 1] >= '5') {
        int i = static_cast<int>(whole.size()) - 1;
        while (i >= 0 && whole[static_cast<size_t>(i)] == '9') whole[static_cast<size_t>(i--)] = '0';
        if (i < 0)
            whole.insert(whole.begin(), '1');
        else
            ++whole[static_cast<size_t>(i)];
    }
    return whole;
}

std::string FormatGold(double gold, const GoldUnits& arrDecimal) {
    if (gold == 0 || std::isnan(gold)) return "0";
    if (gold < 0) return "-" + FormatGold(-gold, arrDecimal);
    // The cap has 72 digits, which is 18 groups, so the top group gets index 17, the last unit.
    return WriteGroups(GoldDigits(std::min(gold, kLargestShown)), arrDecimal, 0);
}

std::string FormatGoldHigh(double value) {
    if (value <= kHighThreshold || std::isnan(value)) return FormatGold(value);
    // The quotient is rounded to an integer by GoldDigits, so 1.6e20 gives "2해 ". The cap leaves
    // at most 13 groups, and 12 + 5 is again the last unit.
    const double high = std::min(value / kHighThreshold, kLargestShown / 1e20);
    return WriteGroups(GoldDigits(high), kGoldUnits, kHighUnitShift);
}
