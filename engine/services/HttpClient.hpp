#pragma once
// HttpClient: the one door to the network. GET with query parameters and form POST on libcurl's
// multi interface, driven by Poll() once a frame on the main thread; no threads of our own.
// Every request has a connect and a whole-request time-out; a stalled request fails as a network
// error. Values are always percent-encoded. Replies are text; nothing here parses them.
#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Named text values in the order they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpReply {
    bool NetworkError = false;  // no reply: refused, unreachable, timed out, cancelled
    bool HttpError = false;     // a reply with a status of 400 or more
    long Status = 0;            // 0 without a reply
    std::string Text;           // the body; empty whenever either flag is set

    [[nodiscard]] bool Ok() const { return !NetworkError && !HttpError; }
};

class HttpClient;

// One request in flight or done. Copies share the same request; it stays valid after the client
// forgot it, so a routine can hold it across frames.
class HttpRequest {
public:
    HttpRequest() = default;

    [[nodiscard]] bool Valid() const { return m_state != nullptr; }
    [[nodiscard]] bool Done() const;
    // The reply; meaningful once Done().
    [[nodiscard]] const HttpReply& Reply() const;

    // In a routine: `const HttpReply reply = co_await HttpClient::Main().Get(...);` resumes on
    // the first frame after the request ended (the engine polls the client once a frame).
    [[nodiscard]] bool await_ready() const { return !m_state || Done(); }
    void await_suspend(std::coroutine_handle<> routine) const;
    [[nodiscard]] HttpReply await_resume() const { return Reply(); }

    struct State;

private:
    friend class HttpClient;
    explicit HttpRequest(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    std::shared_ptr<State> m_state;
};

class HttpClient {
public:
    using DoneCallback = std::function<void(const HttpReply&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The game's client; configured once at start (the app, or a test fixture).
    static HttpClient& Main();

    // Scheme, host and optional port, e.g. "http://127.0.0.1:8080"; paths are appended to it.
    void SetBaseAddress(std::string address);
    [[nodiscard]] const std::string& BaseAddress() const { return m_baseAddress; }
    // Headers sent with every request, e.g. the account's credentials.
    void SetDefaultHeaders(HttpFields headers);
    void SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds whole);
    [[nodiscard]] std::chrono::milliseconds ConnectTimeout() const { return m_connectTimeout; }
    [[nodiscard]] std::chrono::milliseconds WholeTimeout() const { return m_wholeTimeout; }

    // path is appended to the base address ("/velmire/api/time.php"); with no base address it is
    // the whole address.
    HttpRequest Get(std::string_view path, const HttpFields& query = {}, DoneCallback done = {});
    HttpRequest Post(std::string_view path, const HttpFields& form, DoneCallback done = {});

    // Moves the transfers on and finishes those that ended; callbacks run here, on this thread.
    void Poll();
    // Ends every request in flight as a network error.
    void CancelAll();
    // CancelAll, then closes the connections kept open for reuse, so a server on this machine can
    // stop at once (at quit).
    void Shutdown();
    [[nodiscard]] int InFlight() const;

    // "a b&c" -> "a%20b%26c": every byte but A-Z a-z 0-9 - . _ ~ as %XX.
    [[nodiscard]] static std::string Encode(std::string_view value);
    [[nodiscard]] static std::string EncodeFields(const HttpFields& fields);

    struct Impl;

private:
    HttpRequest Start(std::string url, std::string form, bool post, DoneCallback done);

    std::unique_ptr<Impl> m_impl;
    std::string m_baseAddress;
    HttpFields m_defaultHeaders;
    std::chrono::milliseconds m_connectTimeout{10'000};
    std::chrono::milliseconds m_wholeTimeout{30'000};
};

}  // namespace engine
