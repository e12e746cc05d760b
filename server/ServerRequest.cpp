/*
 * Carries an HTTP request to its handler. The router turns an endpoint name into a path pattern,
 * gathers the fields from the query or the form body, wraps them in a ServerRequest and runs the
 * handler under Guard, with an empty 500 as the fallback reply. A ServerRequest owns copies of its
 * fields, secret and address. The registered callbacks hold the router's own pointer, so the
 * router and its context must live as long as the HTTP server can call them.
 */
#include "server/ServerRequest.hpp"

#include "engine/Guard.hpp"
#include "server/ServerContext.hpp"

namespace server {
namespace {
constexpr std::string_view kApiPath = "/velmire/api/";
// The cap counts bytes before decoding. 1 MiB becomes 1398104 characters in Base64, which leaves
// about 699000 bytes for percent escapes and the other fields.
constexpr size_t kBodyCap = 2 * 1024 * 1024;  // bytes: a 1 MiB save in Base64 plus its other fields

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An escape that is cut short or not hexadecimal, such as "%4" or "%zz", is kept as it stands
// rather than failing the request.
std::string Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // "%EA" gives 14 * 16 + 10 = 234, one byte of a UTF-8 sequence. The two digits are
            // skipped here and the loop steps past the "%".
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::string PatternOf(std::string_view endpoint) {
    std::string pattern(kApiPath);
    for (const char c : endpoint) {
        // The library reads the path as a regular expression, where a bare dot would match any
        // character. Only dots are escaped, so endpoint names must not hold other special
        // characters.
        if (c == '.') pattern += '\\';
        pattern += c;
    }
    return pattern;
}

void Serve(ServerContext& context, const ServerRouter::Handler& handler, const ServerRequest& request,
           httplib::Response& response) {
    engine::Guard(
        "server request", [&] { handler(context, request, response); },
        [&] { ServerRouter::ReplyText(response, "", 500); });
}
}  // namespace

ServerRequest::ServerRequest(const httplib::Request& request, std::vector<std::pair<std::string, std::string>> fields)
    : m_fields(std::move(fields)),
      m_secret(request.get_header_value(std::string(kSecretHeader))),
      m_peer(request.remote_addr) {}

std::optional<std::string> ServerRequest::Field(std::string_view name, size_t maxBytes) const {
    // The first field of that name decides: if it is too long the answer is nothing, even when a
    // shorter duplicate follows.
    for (const auto& [key, value] : m_fields) {
        if (key != name) continue;
        if (value.size() > maxBytes) return std::nullopt;
        return value;
    }
    return std::string();
}

// Tells an absent field from an empty one, which Field reports alike.
bool ServerRequest::Has(std::string_view name) const {
    for (const auto& field : m_fields)
        if (field.first == name) return true;
    return false;
}

std::vector<std::pair<std::string, std::string>> ServerRequest::ParseForm(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    while (!body.empty()) {
        const size_t amp = body.find('&');
        const std::string_view part = body.substr(0, amp);
        // The body moves on before the piece is examined, so skipping the empty piece in
        // "a=1&&b=2" cannot stall the loop.
        body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
        if (part.empty()) continue;
        // Splitting comes before decoding, so an escaped "&" or "=" stays part of its value. Only
        // the first "=" separates: "a=b=c" gives "b=c".
        const size_t eq = part.find('=');
        if (eq == std::string_view::npos)
            fields.emplace_back(Decode(part), std::string());
        else
            fields.emplace_back(Decode(part.substr(0, eq)), Decode(part.substr(eq + 1)));
    }
    return fields;
}

void ServerRouter::Get(std::string_view endpoint, Handler handler) {
    m_http.Get(PatternOf(endpoint),
               [this, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
                   // The library has already decoded the query, so these pairs must not go through
                   // ParseForm again.
                   std::vector<std::pair<std::string, std::string>> fields(req.params.begin(), req.params.end());
                   Serve(m_context, handler, ServerRequest(req, std::move(fields)), res);
               });
}

void ServerRouter::Post(std::string_view endpoint, Handler handler) {
    // With a content reader the library leaves the body to us, so its small limit on URL-encoded
    // forms does not apply; ours does.
    m_http.Post(PatternOf(endpoint),
                [this, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res,
                                                     const httplib::ContentReader& reader) {
                    std::string body;
                    const bool fits = reader([&](const char* data, size_t length) {
                        // Checked before appending, so the buffer never grows past the cap;
                        // returning false stops the reading.
                        if (body.size() + length > kBodyCap) return false;
                        body.append(data, length);
                        return true;
                    });
                    // The handler does not run on a partial body.
                    if (!fits) {
                        ReplyText(res, "", 413);
                        return;
                    }
                    Serve(m_context, handler, ServerRequest(req, ServerRequest::ParseForm(body)), res);
                });
}

void ServerRouter::ReplyText(httplib::Response& response, std::string_view text, int status) {
    response.status = status;
    response.set_content(std::string(text), "text/plain; charset=utf-8");
}

// The status is 200 even for a refusal, which handlers express inside the JSON.
void ServerRouter::ReplyJson(httplib::Response& response, const std::string& json) {
    response.status = 200;
    response.set_content(json, "application/json; charset=utf-8");
}

}  // namespace server
