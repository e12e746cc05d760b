/*
 * Ties each account to the SHA-256 hash of a secret and compares later secrets against it. Grant
 * inserts an unknown account with the hash, while Matches reads without inserting and so refuses
 * unknown accounts. A row created here has no nickname yet.
 */
#include "server/ServerAccess.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace server {
namespace {
constexpr size_t kSecretCap = 256;  // bytes

bool SameHash(const std::string& a, const std::string& b) {
    // The sizes must agree first because the comparison reads a.size() bytes from both.
    // CRYPTO_memcmp takes the same time wherever the bytes differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}
}  // namespace

std::string ServerAccess::Hash(std::string_view secret) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(secret.data(), secret.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw StoreError("sha256 failed");
    return std::string(reinterpret_cast<const char*>(digest), length);
}

bool ServerAccess::Grant(ServerDatabase& db, std::string_view googleId, std::string_view secret, int64_t now) {
    if (googleId.empty() || googleId.size() > kIdCap || secret.empty() || secret.size() > kSecretCap) return false;
    const std::string hash = Hash(secret);
    {
        auto query = db.Query("SELECT secret_hash FROM accounts WHERE google_id = ?", googleId);
        // A known account is decided here; a wrong secret never replaces the stored hash.
        if (query.Next()) return SameHash(query.Text(0), hash);
    }
    // The digest is 32 raw bytes, not text, hence the cast to BLOB.
    db.Run("INSERT INTO accounts(google_id, secret_hash, created) VALUES(?, CAST(? AS BLOB), ?)", googleId,
           std::string_view(hash), now);
    return true;
}

bool ServerAccess::Matches(ServerDatabase& db, std::string_view googleId, std::string_view secret) {
    if (googleId.empty() || secret.empty() || secret.size() > kSecretCap) return false;
    auto query = db.Query("SELECT secret_hash FROM accounts WHERE google_id = ?", googleId);
    return query.Next() && SameHash(query.Text(0), Hash(secret));
}

std::optional<std::string> ServerAccess::AccountOfNickname(ServerDatabase& db, std::string_view nickname) {
    auto query = db.Query("SELECT google_id FROM accounts WHERE nickname = ?", nickname);
    if (!query.Next()) return std::nullopt;
    return query.Text(0);
}

}  // namespace server
