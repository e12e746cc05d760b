/*
 * Runs GET and form POST requests side by side on one libcurl multi handle, without blocking the
 * caller. Start builds a Transfer, hands its easy handle to curl and keeps it in a map; Poll lets
 * curl move the data, takes finished transfers out of the map, fills in their shared State and
 * then calls their callbacks. The HttpRequest given to the caller holds the same State, so it can
 * be read or awaited after the transfer is gone. No lock guards the map, so all calls belong on
 * one thread.
 */
#include "engine/services/HttpClient.hpp"

#include "engine/Guard.hpp"
#include "engine/Log.hpp"
#include "engine/Routine.hpp"

#include <curl/curl.h>

#include <map>
#include <mutex>

namespace engine {

// Shared by the Transfer and the caller's HttpRequest copies. Poll sets Done after the reply is
// complete, so a reader that sees Done finds the final values.
struct HttpRequest::State {
    bool Done = false;
    HttpReply Reply;
};

namespace {
HttpReply NetworkFailure() {
    HttpReply reply;
    reply.NetworkError = true;
    return reply;
}
}  // namespace

// The condition holds its own reference to the state, so the wait still works when the awaited
// HttpRequest was a temporary. m_state is set here because await_ready lets an empty request pass
// without suspending.
void HttpRequest::await_suspend(std::coroutine_handle<> routine) const {
    detail::Suspend(routine, {WaitState::Kind::Until, 0, [state = m_state] { return state->Done; }});
}

bool HttpRequest::Done() const { return m_state && m_state->Done; }

const HttpReply& HttpRequest::Reply() const {
    static const HttpReply kNone = NetworkFailure();
    return m_state ? m_state->Reply : kNone;
}

namespace {
struct EasyDeleter {
    void operator()(CURL* easy) const noexcept { curl_easy_cleanup(easy); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const noexcept { curl_slist_free_all(list); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const noexcept { curl_multi_cleanup(multi); }
};

// Curl keeps the raw address of this object for AppendBody, so it lives on the heap and only its
// unique_ptr moves between Start, the map and the finished list.
struct Transfer {
    std::unique_ptr<CURL, EasyDeleter> Easy;
    std::unique_ptr<curl_slist, HeaderListDeleter> Headers;
    std::shared_ptr<HttpRequest::State> State;
    HttpClient::DoneCallback OnDone;
    std::string Path;  // for log lines: never the query, which may carry account ids
    std::string Body;
};

// Called by curl from inside Poll, perhaps many times for one reply. It is noexcept because no
// exception may pass through curl's C code; taken is set only after the append worked, so
// otherwise 0 goes back.
size_t AppendBody(char* data, size_t size, size_t count, void* user) noexcept {
    size_t taken = 0;
    Guard("http: reply", [&] {
        static_cast<Transfer*>(user)->Body.append(data, size * count);
        taken = size * count;
    });
    return taken;  // anything short of the whole chunk aborts the transfer
}

// Header lines with a line break would let a value add headers of its own.
bool SafeHeaderText(std::string_view text) { return text.find_first_of("\r\n") == std::string_view::npos; }

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

struct HttpClient::Impl {
    std::unique_ptr<CURLM, MultiDeleter> Multi{curl_multi_init()};
    std::map<CURL*, std::unique_ptr<Transfer>> Transfers;
};

HttpClient::HttpClient() {
    // Global set-up must come before curl_multi_init, which the construction of Impl runs, so
    // m_impl is made here in the body and not in an initializer.
    InitCurlOnce();
    m_impl = std::make_unique<Impl>();
}

HttpClient::~HttpClient() {
    // No callbacks at destruction: their owners may already be gone.
    for (auto& [easy, transfer] : m_impl->Transfers) {
        curl_multi_remove_handle(m_impl->Multi.get(), easy);
        transfer->State->Done = true;
        transfer->State->Reply = NetworkFailure();
    }
}

HttpClient& HttpClient::Main() {
    static HttpClient client;
    return client;
}

void HttpClient::SetBaseAddress(std::string address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
    m_baseAddress = std::move(address);
}

void HttpClient::SetDefaultHeaders(HttpFields headers) {
    std::erase_if(headers, [](const auto& header) {
        const bool bad = header.first.empty() || !SafeHeaderText(header.first) || !SafeHeaderText(header.second) ||
                         header.first.find(':') != std::string::npos;
        if (bad) Log::Error("http: a default header with a line break or a bad name is dropped");
        return bad;
    });
    m_defaultHeaders = std::move(headers);
}

void HttpClient::SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds whole) {
    m_connectTimeout = connect;
    m_wholeTimeout = whole;
}

std::string HttpClient::Encode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        // Char may be signed, so a byte such as 0xC3 would give a negative index into kHex. As
        // unsigned, 0xC3 gives the digits C and 3, written as %C3.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

std::string HttpClient::EncodeFields(const HttpFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        out += Encode(name);
        out += '=';
        out += Encode(value);
    }
    return out;
}

namespace {
// SetBaseAddress has cut trailing slashes, so a base joined with "api/time" or "/api/time" gets
// one slash either way. An empty base or path adds none.
std::string Join(const std::string& base, std::string_view path) {
    if (!base.empty() && !path.empty() && path.front() != '/') return base + "/" + std::string(path);
    return base + std::string(path);
}
}  // namespace

HttpRequest HttpClient::Get(std::string_view path, const HttpFields& query, DoneCallback done) {
    std::string url = Join(m_baseAddress, path);
    if (!query.empty()) url += '?' + EncodeFields(query);
    return Start(std::move(url), {}, false, std::move(done));
}

HttpRequest HttpClient::Post(std::string_view path, const HttpFields& form, DoneCallback done) {
    return Start(Join(m_baseAddress, path), EncodeFields(form), true, std::move(done));
}

HttpRequest HttpClient::Start(std::string url, std::string form, bool post, DoneCallback done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->State = std::make_shared<HttpRequest::State>();
    transfer->OnDone = std::move(done);
    transfer->Path = url.substr(0, url.find('?'));
    HttpRequest request(transfer->State);

    transfer->Easy.reset(curl_easy_init());
    CURL* easy = transfer->Easy.get();
    // Here, and when queueing fails below, the callback runs before the caller has the returned
    // request, so it must not count on having it.
    if (!easy) {
        Log::Error("http: cannot start a request");
        transfer->State->Done = true;
        transfer->State->Reply.NetworkError = true;
        if (transfer->OnDone) Guard("http: done", [&] { transfer->OnDone(transfer->State->Reply); });
        return request;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(m_wholeTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

    curl_slist* headers = curl_slist_append(nullptr, "Expect:");  // no 100-continue round trip
    for (const auto& [name, value] : m_defaultHeaders)
        if (auto* grown = curl_slist_append(headers, (name + ": " + value).c_str())) headers = grown;
    // The list belongs to the transfer because curl does not copy it and reads it while sending.
    transfer->Headers.reset(headers);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

    // The size is set first, because curl copies that many bytes at the moment COPYPOSTFIELDS is
    // set. An empty form is still sent as a POST, with a body of 0 bytes.
    if (post) {
        // Form POST: application/x-www-form-urlencoded, the body copied into curl.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
    }

    if (curl_multi_add_handle(m_impl->Multi.get(), easy) != CURLM_OK) {
        Log::Error("http: cannot queue a request to {}", transfer->Path);
        transfer->State->Done = true;
        transfer->State->Reply.NetworkError = true;
        if (transfer->OnDone) Guard("http: done", [&] { transfer->OnDone(transfer->State->Reply); });
        return request;
    }
    m_impl->Transfers.emplace(easy, std::move(transfer));
    return request;
}

void HttpClient::Poll() {
    if (m_impl->Transfers.empty()) return;
    int running = 0;
    curl_multi_perform(m_impl->Multi.get(), &running);

    std::vector<std::unique_ptr<Transfer>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_impl->Multi.get(), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Handle and result are copied out first, as the message is no longer valid once the
        // handle is removed from the multi handle.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        auto found = m_impl->Transfers.find(easy);
        if (found == m_impl->Transfers.end()) continue;
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        m_impl->Transfers.erase(found);
        curl_multi_remove_handle(m_impl->Multi.get(), easy);

        HttpReply& reply = transfer->State->Reply;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply.Status);
        // Redirects are not followed, so a 302 comes back as an ordinary Ok reply, while a 404
        // sets HttpError and its body is dropped.
        reply.NetworkError = result != CURLE_OK || reply.Status == 0;
        reply.HttpError = !reply.NetworkError && reply.Status >= 400;
        if (reply.NetworkError) {
            // A transfer that broke off in the middle of the body may already hold a status such
            // as 200.
            reply.Status = 0;
            Log::Warn("http: {} failed: {}", transfer->Path, curl_easy_strerror(result));
        } else if (reply.HttpError) {
            Log::Warn("http: {} answered {}", transfer->Path, reply.Status);
        } else {
            reply.Text = std::move(transfer->Body);
        }
        transfer->State->Done = true;
        finished.push_back(std::move(transfer));
    }
    // Callbacks run after curl is done with its lists, so they may start new requests.
    for (auto& transfer : finished)
        if (transfer->OnDone) Guard("http: done", [&] { transfer->OnDone(transfer->State->Reply); });
}

void HttpClient::CancelAll() {
    std::vector<std::unique_ptr<Transfer>> cancelled;
    // Transfers move to a local list and the map is cleared before a callback runs, so a callback
    // can start a new request without disturbing this loop.
    for (auto& [easy, transfer] : m_impl->Transfers) {
        curl_multi_remove_handle(m_impl->Multi.get(), easy);
        transfer->State->Done = true;
        transfer->State->Reply = NetworkFailure();
        cancelled.push_back(std::move(transfer));
    }
    m_impl->Transfers.clear();
    for (auto& transfer : cancelled)
        if (transfer->OnDone) Guard("http: done", [&] { transfer->OnDone(transfer->State->Reply); });
}

void HttpClient::Shutdown() {
    // A cancelled caller may ask again at once; those requests end too.
    for (int round = 0; round < 3 && !m_impl->Transfers.empty(); ++round) CancelAll();
    // Callbacks that start a new request in each of the three rounds would never let the map run
    // empty; what is left now ends without a callback.
    for (auto& [easy, transfer] : m_impl->Transfers) {
        curl_multi_remove_handle(m_impl->Multi.get(), easy);
        transfer->State->Done = true;
        transfer->State->Reply = NetworkFailure();
    }
    m_impl->Transfers.clear();
    // Freeing the old multi handle closes its pooled connections; the new one leaves the client
    // ready for use.
    m_impl->Multi.reset(curl_multi_init());
}

int HttpClient::InFlight() const { return static_cast<int>(m_impl->Transfers.size()); }

}  // namespace engine
