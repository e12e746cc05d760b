#pragma once
// MoneyUnitString: big-number text with every non-zero group of four digits and its unit, no
// spaces ("1억2345만6789"); the neutron-star panels, the passes and the shop use it.
#include <array>
#include <string>
#include <string_view>

class MoneyUnitString {
public:
    static constexpr std::array<std::string_view, 6> unitSymbol{"", "만", "억", "조", "경", "해"};

    // 0 gives "0", a value that rounds to 0 the empty text; negative values get a leading "-".
    [[nodiscard]] static std::string ToString(double value);
};
