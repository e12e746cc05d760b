#pragma once
// PushMessaging: the push-messaging service on a desktop. Its callbacks (dependency check, token,
// message) run on the service's own thread, never on the main thread: receivers buffer what they
// get under a lock (PushBuffer) and take it on the main thread. The local source of messages is a
// folder of the data folder: each JSON file {"from", "title", "body"} dropped there (written under
// another name, then renamed in) is delivered once and removed.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct PushMessage {
    std::string From;
    std::string Title;
    std::string Body;
};

enum class PushDependencyStatus { Available, Unavailable };

class PushMessaging {
public:
    static constexpr const char* kInboxFolder = "push/inbox";

    PushMessaging() = default;
    ~PushMessaging();
    PushMessaging(const PushMessaging&) = delete;
    PushMessaging& operator=(const PushMessaging&) = delete;

    static PushMessaging& Main();

    // Whether the device's token is registered (and reported) when the service starts.
    void SetTokenRegistrationOnInitEnabled(bool enabled);
    // Replacing or clearing a callback waits for a call of the old one in progress, so a receiver
    // that detaches in its OnDestroy is never called afterwards.
    void SetOnTokenReceived(std::function<void(const std::string& token)> callback);
    void SetOnMessageReceived(std::function<void(const PushMessage& message)> callback);
    // Starts the service (reading the inbox of the data folder as it is now) and answers on its
    // thread.
    void CheckDependencies(std::function<void(PushDependencyStatus)> done);
    // Ends the service thread; callbacks stop before this returns.
    void Stop();

    // How often the inbox is looked at (tests make it short).
    void SetPollInterval(std::chrono::milliseconds interval) { m_pollInterval = interval; }

private:
    void StartLocked();
    void Run(std::filesystem::path root);
    void DeliverInbox(const std::filesystem::path& root);
    void ReportToken();

    std::mutex m_mutex;
    std::recursive_mutex m_callbackMutex;  // held while a token or message callback runs; taken before m_mutex
    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_stopping = false;
    bool m_registrationEnabled = false;
    bool m_tokenReported = false;
    std::string m_token;
    std::vector<std::function<void()>> m_tasks;
    std::function<void(const std::string&)> m_onToken;
    std::function<void(const PushMessage&)> m_onMessage;
    std::chrono::milliseconds m_pollInterval{200};
};

// A text buffer shared between a service thread and the main thread; every access holds its lock.
class PushBuffer {
public:
    void Append(std::string_view text);
    // Everything appended so far, in order; the buffer is empty afterwards.
    [[nodiscard]] std::string Take();

private:
    std::mutex m_mutex;
    std::string m_text;
};

}  // namespace engine
