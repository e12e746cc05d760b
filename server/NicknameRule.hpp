#pragma once
// NicknameRule: the client's nickname rules, checked again by the server: only a-z, A-Z, 0-9 and
// the Hangul syllables 가 to 힣, no entry of the ban list, no "GM"; plus a length cap of our own.
#include <string>
#include <string_view>
#include <vector>

namespace server {

class NicknameRule {
public:
    static constexpr size_t kMaxCharacters = 24;

    NicknameRule() = default;
    // The ban list as the client keeps it: entries separated by ",".
    explicit NicknameRule(std::string_view banList);

    [[nodiscard]] bool Accepts(std::string_view nickname) const;

private:
    std::vector<std::string> m_banned;
};

}  // namespace server
