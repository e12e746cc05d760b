/*
 * Cuts the numeral from GoldDigits into groups from the right, then writes the non-zero ones from
 * the highest down with their units.
 */
#include "shell/MoneyUnitString.hpp"

#include "shell/FormatGold.hpp"

#include <cmath>
#include <limits>
#include <vector>

namespace {
constexpr size_t kGroupDigits = 4;
}  // namespace

std::string MoneyUnitString::ToString(double value) {
    if (value == 0 || std::isnan(value)) return "0";
    if (value < 0) return "-" + ToString(-value);
    const std::string digits = GoldDigits(std::isinf(value) ? std::numeric_limits<double>::max() : value);

    // Groups from the right; the last unit's group takes every digit left before it.
    std::vector<std::string> groups;
    size_t end = digits.size();
    while (end > 0) {
        // The sixth group has the last unit and takes the rest: 1e26 has 27 digits, so it holds
        // the seven left over.
        const bool last = groups.size() + 1 == unitSymbol.size();
        const size_t start = last || end < kGroupDigits ? 0 : end - kGroupDigits;
        groups.push_back(digits.substr(start, end - start));
        end = start;
    }

    std::string text;
    for (size_t i = groups.size(); i-- > 0;) {
        const std::string& group = groups[i];
        const size_t first = group.find_first_not_of('0');
        if (first == std::string::npos) continue;
        const std::string number = group.substr(first);
        text += number;
        // At ten digits both texts have the same length, so comparing them as text equals
        // comparing the numbers. A top group beyond the int range is written without its unit.
        const bool fitsInt = number.size() < 10 || (number.size() == 10 && number <= "2147483647");
        if (fitsInt) text.append(unitSymbol[i]);
    }
    return text;
}
