#pragma once
// Extensions: number-to-text helpers of the passes and the shop, both in MoneyUnitString's form.
#include <string>

class Extensions {
public:
    [[nodiscard]] static std::string ToMoneyString(int target);
    [[nodiscard]] static std::string ToMoneyFloatString(float target);
};
