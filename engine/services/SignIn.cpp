/*
 * Keeps one lasting player identity in a JSON file and holds it in memory while signed in.
 * Authenticate() does the file work at once and posts only the answer, so IsAuthenticated() may
 * already be true before the callback runs. LoadOrMakeIdentity() uses or refuses an existing file
 * and makes an identity only where there is none. SignOut() clears the memory but leaves the file,
 * so the next sign-in gives the same player.
 */
#include "engine/services/SignIn.hpp"

#include "engine/Log.hpp"
#include "engine/services/Files.hpp"
#include "engine/services/ServiceQueue.hpp"

#include <nlohmann/json.hpp>
#include <sys/random.h>

#include <cerrno>
#include <optional>

namespace engine {
namespace {
constexpr size_t kPlayerIdBytes = 16;       // shown as 32 hex digits
constexpr size_t kAccountSecretBytes = 32;  // 256 bits

// From the operating system, never from the seeded game source: two players with one seed must
// not share an account.
std::optional<std::string> RandomHex(size_t bytes) {
    std::string raw(bytes, '\0');
    size_t filled = 0;
    while (filled < bytes) {
        // getrandom may return fewer bytes than asked, so each pass continues at the filled
        // offset. A call interrupted by a signal is repeated; other errors give no value.
        const ssize_t n = ::getrandom(raw.data() + filled, bytes - filled, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        filled += static_cast<size_t>(n);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (const char c : raw) {
        // Without the unsigned cast, a byte of 0x80 or more could be negative and index outside
        // the table. The byte 0xA7 becomes "a7".
        hex += kHex[static_cast<unsigned char>(c) >> 4];
        hex += kHex[static_cast<unsigned char>(c) & 0xF];
    }
    return hex;
}

// Accepts lower case only, which is the form RandomHex() writes.
bool IsHex(const std::string& text, size_t length) {
    return text.size() == length && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}
}  // namespace

SignIn& SignIn::Main() {
    static SignIn service;
    return service;
}

void SignIn::Authenticate(std::function<void(bool)> done) {
    const bool ok = !s_failSignIn && LoadOrMakeIdentity();
    m_authenticated = ok;
    // A failed attempt also ends an earlier sign-in, so no old id or secret stays readable.
    if (!ok) {
        m_playerId.clear();
        m_accountSecret.clear();
    }
    ServiceQueue::Main().Post([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

void SignIn::SignOut() {
    m_authenticated = false;
    m_playerId.clear();
    m_accountSecret.clear();
}

bool SignIn::LoadOrMakeIdentity() {
    Files& files = Files::Data();
    if (const auto bytes = files.Read(kFileName)) {
        // With exceptions turned off, malformed text parses to a value that is not an object. Both
        // strings are then empty and fail the length check below.
        const auto identity = nlohmann::json::parse(*bytes, nullptr, false);
        const std::string id = identity.is_object() ? identity.value("player_id", "") : "";
        const std::string secret = identity.is_object() ? identity.value("account_secret", "") : "";
        if (!IsHex(id, kPlayerIdBytes * 2) || !IsHex(secret, kAccountSecretBytes * 2)) {
            // Never replaced: a new identity would be another player and lose this account.
            Log::Error("sign-in: the identity file is damaged; sign-in refused");
            return false;
        }
        m_playerId = id;
        m_accountSecret = secret;
        return true;
    }
    // Read() gave nothing, which alone does not prove that the file is absent. Going on with a
    // file present would overwrite an existing account.
    if (files.Exists(kFileName)) {
        Log::Error("sign-in: the identity file cannot be read; sign-in refused");
        return false;
    }
    const auto id = RandomHex(kPlayerIdBytes);
    const auto secret = RandomHex(kAccountSecretBytes);
    if (!id || !secret) {
        Log::Error("sign-in: no system randomness for a new identity");
        return false;
    }
    const nlohmann::json identity{{"player_id", *id}, {"account_secret", *secret}};
    // Files writes owner-only (0600), atomically; a half-made identity never reaches the disk.
    if (!files.Write(kFileName, identity.dump())) {
        Log::Error("sign-in: cannot keep a new identity; sign-in refused");
        return false;
    }
    // Set only after the write succeeded, so nobody plays under an identity the next start could
    // not load.
    m_playerId = *id;
    m_accountSecret = *secret;
    Log::Info("sign-in: a new player identity was made");
    return true;
}

}  // namespace engine
