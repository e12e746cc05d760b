/*
 * Runs the HTTP client against servers on the loopback address, so real requests are made without
 * an outside network. A LoopbackServer handler notes what arrived, Await polls the client until
 * the request has ended, and the test then compares the notes and the reply. SilentPort stands in
 * for a server that is reachable but mute, and, once destroyed, supplies a port that refuses
 * connections. Handlers and callbacks write to locals by reference, so those are read only after
 * Await has returned.
 */
#include "engine/services/HttpClient.hpp"

#include "LoopbackServer.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {
using engine::HttpClient;
using engine::HttpFields;
using engine::HttpReply;
using namespace std::chrono_literals;

// A port that accepts connections (the kernel finishes the handshake) and never answers.
class SilentPort {
public:
    // The port is left at 0, which lets the kernel pick a free one; getsockname then reads back
    // which it was. This way test runs do not fight over a fixed port.
    SilentPort() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_fd, 8);
        socklen_t length = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(m_fd); }
    // A copy would close the same descriptor twice.
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    [[nodiscard]] std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    [[nodiscard]] int Port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

// Polls as the frame loop does until the request ends (or a generous bound passes).
HttpReply Await(HttpClient& client, const engine::HttpRequest& request) {
    // The bound keeps a request that never ends from hanging the whole run; it then fails the
    // check below instead.
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!request.Done() && std::chrono::steady_clock::now() < until) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(request.Done()) << "every request must end";
    return request.Reply();
}

// Covers multi-byte text, the characters that separate fields, a literal percent and plus,
// characters that need no encoding, an empty value whose name must still be sent, and base64,
// whose +, / and = would be misread if sent raw.
const HttpFields kAwkwardValues{
    {"korean", "벨미르 키우기"},      {"reserved", "a&b=c?d#e"},  {"percent", "100% +1"},
    {"punctuation", "/[]@!$'()*,;:"}, {"unreserved", "AZaz09-._~"}, {"empty", ""},
    {"base64", "SGk+/w=="},
};

TEST(HttpClient, GetValuesArePercentEncodedInOrderAndDecodeBackTheSame) {
    LoopbackServer server;
    std::string target;
    std::vector<std::string> decoded;
    server.Server().Get("/velmire/api/echo", [&](const httplib::Request& req, httplib::Response& res) {
        target = req.target;
        for (const auto& [name, value] : kAwkwardValues) decoded.push_back(req.get_param_value(name.c_str()));
        res.set_content("ok", "text/plain");
    });
    HttpClient client;
    client.SetBaseAddress(server.Address());

    const HttpReply reply = Await(client, client.Get("/velmire/api/echo", kAwkwardValues));

    ASSERT_TRUE(reply.Ok());
    EXPECT_EQ(reply.Text, "ok");
    EXPECT_EQ(target.substr(0, target.find('?')), "/velmire/api/echo");
    // Comparing with EncodeFields pins the order and the encoding together, while the decoded
    // values below show that another HTTP library reads them back unchanged.
    EXPECT_EQ(target.substr(target.find('?') + 1), HttpClient::EncodeFields(kAwkwardValues))
        << "parameters go in the given order";
    // Adding 7 skips "korean=", so the search begins inside the first value. The first separator
    // found must be the & that starts the next field.
    EXPECT_EQ(target.find_first_of(" &=?#", target.find("korean=") + 7), target.find("&reserved"))
        << "no reserved character of a value may reach the query unencoded";
    ASSERT_EQ(decoded.size(), kAwkwardValues.size());
    for (size_t i = 0; i < kAwkwardValues.size(); ++i)
        EXPECT_EQ(decoded[i], kAwkwardValues[i].second) << "value of " << kAwkwardValues[i].first;
}

TEST(HttpClient, PostSendsFormFieldsInTheGivenOrder) {
    LoopbackServer server;
    std::string body;
    std::string contentType;
    std::vector<std::string> decoded;
    server.Server().Post("/velmire/api/save_data.php", [&](const httplib::Request& req, httplib::Response& res) {
        body = req.body;
        contentType = req.get_header_value("Content-Type");
        for (const auto& [name, value] : kAwkwardValues) decoded.push_back(req.get_param_value(name.c_str()));
        res.set_content("saved", "text/plain");
    });
    HttpClient client;
    // The base ends in a slash and the path begins with one; they must be joined without doubling
    // it, or the route would not match.
    client.SetBaseAddress(server.Address() + "/");

    const HttpReply reply = Await(client, client.Post("/velmire/api/save_data.php", kAwkwardValues));

    ASSERT_TRUE(reply.Ok());
    EXPECT_EQ(reply.Text, "saved");
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    // A space becomes %20 and not +, while a real plus becomes %2B. Each Hangul syllable is three
    // UTF-8 bytes and so three escapes, the first being %EB%B2%A8. The empty field stays as
    // "empty=".
    EXPECT_EQ(body, "korean=%EB%B2%A8%EB%AF%B8%EB%A5%B4%20%ED%82%A4%EC%9A%B0%EA%B8%B0&reserved=a%26b%3Dc%3Fd%23e"
                    "&percent=100%25%20%2B1&punctuation=%2F%5B%5D%40%21%24%27%28%29%2A%2C%3B%3A"
                    "&unreserved=AZaz09-._~&empty=&base64=SGk%2B%2Fw%3D%3D");
    ASSERT_EQ(decoded.size(), kAwkwardValues.size());
    for (size_t i = 0; i < kAwkwardValues.size(); ++i)
        EXPECT_EQ(decoded[i], kAwkwardValues[i].second) << "field " << kAwkwardValues[i].first;
}

TEST(HttpClient, FailuresSetTheirFlagAndLeaveTheTextEmpty) {
    LoopbackServer server;
    // Answers with whatever status the path names, and always offers a body, so the empty text
    // expected below cannot come from the server having sent none for 404 and 500.
    server.Server().Get("/status/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        res.set_content("server error page", "text/plain");
    });
    int refusedPort = 0;
    {
        // The inner scope closes the socket before any request is made, leaving a port number
        // where connections are refused.
        const SilentPort closedSoon;  // bound, then closed: nothing listens there any more
        refusedPort = closedSoon.Port();
    }
    struct Case {
        std::string Url;
        bool NetworkError;
        bool HttpError;
        long Status;
    };
    // An answer with an error status sets HttpError only and keeps the status. No answer at all
    // sets NetworkError only, with status 0. 204 is a success that simply has no text.
    const std::vector<Case> cases{
        {server.Address() + "/status/500", false, true, 500},
        {server.Address() + "/status/404", false, true, 404},
        {server.Address() + "/status/204", false, false, 204},
        {"http://127.0.0.1:" + std::to_string(refusedPort) + "/refused", true, false, 0},
    };
    HttpClient client;

    for (const Case& c : cases) {
        const HttpReply reply = Await(client, client.Get(c.Url));

        EXPECT_EQ(reply.NetworkError, c.NetworkError) << c.Url;
        EXPECT_EQ(reply.HttpError, c.HttpError) << c.Url;
        EXPECT_EQ(reply.Status, c.Status) << c.Url;
        EXPECT_EQ(reply.Text, "") << "a failed request reads as an empty reply: " << c.Url;
    }
}

TEST(HttpClient, ServerThatNeverAnswersFailsAsNetworkErrorAfterTheTimeout) {
    const SilentPort silent;
    HttpClient client;
    client.SetBaseAddress(silent.Address());
    // Connecting succeeds at once, so a limit on connecting alone would not end this request. The
    // wait of at least 250 ms shows that the 300 ms limit ended it and not the 200 ms one.
    client.SetTimeouts(200ms, 300ms);
    bool called = false;
    const auto started = std::chrono::steady_clock::now();

    const HttpReply reply =
        Await(client, client.Get("/velmire/api/time.php", {}, [&](const HttpReply&) { called = true; }));

    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_TRUE(reply.NetworkError);
    EXPECT_TRUE(called) << "the waiting caller hears of the time-out";
    EXPECT_GE(waited, 250ms);
    EXPECT_LT(waited, 3s) << "the whole-request time-out ends a stalled request";
    // A timed-out request must also leave the count of running ones.
    EXPECT_EQ(client.InFlight(), 0);
}

TEST(HttpClient, DefaultHeadersGoWithEveryRequestAndLineBreaksAreRefused) {
    LoopbackServer server;
    std::vector<std::string> seen;
    // Joins both headers with a bar, so an empty right half means that X-Injected did not arrive.
    auto echo = [&](const httplib::Request& req, httplib::Response& res) {
        seen.push_back(req.get_header_value("X-Velmire-Account") + "|" + req.get_header_value("X-Injected"));
        res.set_content("ok", "text/plain");
    };
    server.Server().Get("/a", echo);
    server.Server().Post("/b", echo);
    HttpClient client;
    client.SetBaseAddress(server.Address());
    // Sent as it stands, the line break in the second value would end that header and start a new
    // one named X-Injected. The first header must still go out, with GET and POST alike.
    client.SetDefaultHeaders({{"X-Velmire-Account", "secret-value"}, {"X-Other", "x\r\nX-Injected: yes"}});

    Await(client, client.Get("/a"));
    Await(client, client.Post("/b", {{"k", "v"}}));

    EXPECT_EQ(seen, (std::vector<std::string>{"secret-value|", "secret-value|"}));
}

TEST(HttpClient, CallbackMayStartTheNextRequest) {
    LoopbackServer server;
    server.Server().Get("/n", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_param_value("i"), "text/plain");
    });
    HttpClient client;
    client.SetBaseAddress(server.Address());
    std::vector<std::string> replies;
    // Declared out here because the first callback fills it and the test has to wait on it
    // afterwards.
    engine::HttpRequest second;

    // The second request is started from inside the first one's callback, so the client must cope
    // with a new request while it is still delivering a reply.
    const auto first = client.Get("/n", {{"i", "1"}}, [&](const HttpReply& reply) {
        replies.push_back(reply.Text);
        second = client.Get("/n", {{"i", "2"}}, [&](const HttpReply& next) { replies.push_back(next.Text); });
    });
    // The order matters: second is assigned only when the first reply has been delivered.
    Await(client, first);
    Await(client, second);

    EXPECT_EQ(replies, (std::vector<std::string>{"1", "2"}));
}

}  // namespace
