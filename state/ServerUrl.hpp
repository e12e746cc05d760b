#pragma once
// ServerUrl: where the game server's endpoints are. The base address (scheme and host) is the HTTP
// client's setting; every endpoint lies under "/velmire/api/". Every request also carries the
// account secret of the sign-in in the header kSecretHeader, which the server checks.
#include "engine/services/HttpClient.hpp"

#include <string>
#include <string_view>

class ServerUrl {
public:
    static constexpr std::string_view kApiPath = "/velmire/api/";
    static constexpr std::string_view kSecretHeader = "X-Velmire-Secret";

    // "/velmire/api/time.php": the path the HTTP client appends to its base address.
    [[nodiscard]] static std::string Path(std::string_view endpoint);
    // base + "/velmire/api/" + endpoint.
    [[nodiscard]] static std::string Of(std::string_view base, std::string_view endpoint);
    // The headers that prove the account: set once on the HTTP client after sign-in.
    [[nodiscard]] static engine::HttpFields SecretHeaders(std::string_view accountSecret);
};
