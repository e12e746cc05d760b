/*
 * Joins base address, API path and endpoint with one slash after the base, however many it ends
 * in, and builds the secret's header.
 */
#include "state/ServerUrl.hpp"

std::string ServerUrl::Path(std::string_view endpoint) {
    std::string path(kApiPath);
    path += endpoint;
    return path;
}

std::string ServerUrl::Of(std::string_view base, std::string_view endpoint) {
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    return std::string(base) + Path(endpoint);
}

engine::HttpFields ServerUrl::SecretHeaders(std::string_view accountSecret) {
    return {{std::string(kSecretHeader), std::string(accountSecret)}};
}
