#include "state/InsideCheckReply.hpp"

#include <vector>

namespace {
constexpr std::string_view kOtherDevice = "중복계정";
}

std::optional<InsideCheckReply::SavedCopy> InsideCheckReply::ReadSavedCopy(std::string_view reply) {
    std::vector<std::string_view> fields;
    while (true) {
        const size_t at = reply.find('@');
        fields.push_back(reply.substr(0, at));
        if (at == std::string_view::npos) break;
        reply.remove_prefix(at + 1);
    }
    if (fields.size() < 4) return std::nullopt;
    return SavedCopy{std::string(fields[1]), std::string(fields[3])};
}

bool InsideCheckReply::OtherDevice(std::string_view deviceCheckReply) {
    return deviceCheckReply.find(kOtherDevice) != std::string_view::npos;
}
