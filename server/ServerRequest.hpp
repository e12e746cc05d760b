#pragma once
// ServerRequest: the named fields of one request (the query of a GET, the URL-encoded form of a
// POST), the caller's account secret and address. ServerRouter puts handlers under /velmire/api/
// behind the guard, the body cap and the form parser.
#include <httplib.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

struct ServerContext;

class ServerRequest {
public:
    // The request header that carries the sign-in service's account secret.
    static constexpr std::string_view kSecretHeader = "X-Velmire-Secret";
    static constexpr size_t kFieldCap = 256;  // bytes, for every field without a cap of its own

    ServerRequest(const httplib::Request& request, std::vector<std::pair<std::string, std::string>> fields);

    // The field's text ("" when absent), or nothing when it is longer than maxBytes.
    [[nodiscard]] std::optional<std::string> Field(std::string_view name, size_t maxBytes = kFieldCap) const;
    [[nodiscard]] bool Has(std::string_view name) const;
    [[nodiscard]] const std::string& Secret() const { return m_secret; }
    [[nodiscard]] const std::string& Peer() const { return m_peer; }

    // Splits "a=1&b=%EA%B0%80" into decoded pairs ("+" is a space).
    [[nodiscard]] static std::vector<std::pair<std::string, std::string>> ParseForm(std::string_view body);

private:
    std::vector<std::pair<std::string, std::string>> m_fields;
    std::string m_secret;
    std::string m_peer;
};

class ServerRouter {
public:
    using Handler = std::function<void(ServerContext&, const ServerRequest&, httplib::Response&)>;

    ServerRouter(httplib::Server& http, ServerContext& context) : m_http(http), m_context(context) {}

    void Get(std::string_view endpoint, Handler handler);
    void Post(std::string_view endpoint, Handler handler);

    static void ReplyText(httplib::Response& response, std::string_view text, int status = 200);
    static void ReplyJson(httplib::Response& response, const std::string& json);

private:
    httplib::Server& m_http;
    ServerContext& m_context;
};

}  // namespace server
