#pragma once
// SignIn: the game-services sign-in on a desktop. The first sign-in makes a player id and an
// account secret at random and keeps them in the data folder; every later start signs in as the
// same player. The secret proves the account to the game server: it is never logged or shown.
// The answer of Authenticate arrives on the main thread at a later frame. A test switch makes
// sign-in fail.
#include <functional>
#include <string>

namespace engine {

struct SignInOptions {
    bool RequestServerAuthCode = false;
    bool ForceRefreshToken = false;
    bool RequestIdToken = false;
    bool RequestEmail = false;
    bool DebugLog = false;
};

class SignIn {
public:
    static constexpr const char* kFileName = "signin.json";

    static SignIn& Main();

    void Configure(const SignInOptions& options) { m_options = options; }
    void Activate() { m_active = true; }
    [[nodiscard]] bool IsAuthenticated() const { return m_authenticated; }
    // done(true) once signed in; done(false) when the identity cannot be read or made.
    void Authenticate(std::function<void(bool)> done);
    void SignOut();

    // Empty until signed in.
    [[nodiscard]] const std::string& PlayerId() const { return m_playerId; }
    [[nodiscard]] const std::string& AccountSecret() const { return m_accountSecret; }

    static void SetFailSignIn(bool fail) { s_failSignIn = fail; }

private:
    bool LoadOrMakeIdentity();

    SignInOptions m_options;
    bool m_active = false;
    bool m_authenticated = false;
    std::string m_playerId;
    std::string m_accountSecret;
    static inline bool s_failSignIn = false;
};

}  // namespace engine
