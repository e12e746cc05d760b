/*
 * Decides whether a nickname is acceptable by decoding it strictly as UTF-8, checking each code
 * point against a small alphabet, then searching its bytes for forbidden words. The constructor
 * splits the ban list once, and Accepts only reads the result. Plain byte searches are enough
 * because malformed and overlong sequences have been rejected by then.
 */
#include "server/NicknameRule.hpp"

#include <cstdint>
#include <optional>

namespace server {
namespace {
constexpr char32_t kFirstSyllable = 0xAC00;  // 가
constexpr char32_t kLastSyllable = 0xD7A3;   // 힣
constexpr std::string_view kReservedWord = "GM";

// Next code point of well-formed UTF-8; empty on a malformed or overlong sequence.
std::optional<char32_t> NextCodePoint(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int extra = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        value = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // at + extra is the index of the last byte needed. A three-byte lead at index 0 needs index 2,
    // so a text of two bytes fails here.
    if (at + extra >= text.size()) return std::nullopt;
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    // An overlong form ("\xC1\x81" for "A") would slip past the reserved word and the ban list.
    static constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    if (value < kShortest[extra]) return std::nullopt;
    at += extra + 1;
    return value;
}

bool Allowed(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (c >= kFirstSyllable && c <= kLastSyllable);
}
}  // namespace

NicknameRule::NicknameRule(std::string_view banList) {
    while (!banList.empty()) {
        const size_t comma = banList.find(',');
        const std::string_view entry = banList.substr(0, comma);
        // An empty entry must be dropped, since an empty word is found in every nickname; "a,,b"
        // yields just "a" and "b".
        if (!entry.empty()) m_banned.emplace_back(entry);
        if (comma == std::string_view::npos) break;
        banList.remove_prefix(comma + 1);
    }
}

bool NicknameRule::Accepts(std::string_view nickname) const {
    if (nickname.empty()) return false;
    size_t characters = 0;
    for (size_t at = 0; at < nickname.size();) {
        const auto c = NextCodePoint(nickname, at);
        if (!c || !Allowed(*c)) return false;
        ++characters;
    }
    // The cap counts code points, not bytes: 24 Hangul syllables take 72 bytes and still pass.
    if (characters > kMaxCharacters) return false;
    for (const auto& word : m_banned)
        if (nickname.find(word) != std::string_view::npos) return false;
    return nickname.find(kReservedWord) == std::string_view::npos;
}

}  // namespace server
