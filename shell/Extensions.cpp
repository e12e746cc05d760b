/*
 * Widens int and float amounts to double and lets MoneyUnitString::ToString write the text.
 */
#include "shell/Extensions.hpp"

#include "shell/MoneyUnitString.hpp"

std::string Extensions::ToMoneyString(int target) {
    return MoneyUnitString::ToString(static_cast<double>(target));
}

std::string Extensions::ToMoneyFloatString(float target) {
    return MoneyUnitString::ToString(static_cast<double>(target));
}
