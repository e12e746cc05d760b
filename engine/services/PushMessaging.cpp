/*
 * Runs a background thread that works through a task queue and then looks for message files, again
 * and again until Stop. CheckDependencies starts it and queues the answer, followed by the token
 * report when registration is on. m_mutex guards the queue, the flags and the stored callbacks;
 * m_callbackMutex is held while a token or message callback runs. Set the token callback before
 * starting, since the token is reported once per run.
 */
#include "engine/services/PushMessaging.hpp"

#include "engine/Guard.hpp"
#include "engine/Log.hpp"
#include "engine/services/Files.hpp"

#include <nlohmann/json.hpp>

#include <random>

namespace engine {
namespace {
std::string NewToken() {
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 64; ++i) token += kHex[device() & 0xF];
    return token;
}
}  // namespace

PushMessaging::~PushMessaging() { Stop(); }

PushMessaging& PushMessaging::Main() {
    static PushMessaging service;
    return service;
}

void PushMessaging::SetTokenRegistrationOnInitEnabled(bool enabled) {
    std::lock_guard lock(m_mutex);
    m_registrationEnabled = enabled;
    // Before the service runs nothing is queued here, as CheckDependencies adds the report itself.
    if (enabled && m_thread.joinable()) {
        m_tasks.push_back([this] { ReportToken(); });
        m_wake.notify_one();
    }
}

void PushMessaging::SetOnTokenReceived(std::function<void(const std::string&)> callback) {
    // The mutex is recursive, so a callback can replace itself from inside its own call.
    std::lock_guard calling(m_callbackMutex);
    std::lock_guard lock(m_mutex);
    m_onToken = std::move(callback);
}

void PushMessaging::SetOnMessageReceived(std::function<void(const PushMessage&)> callback) {
    std::lock_guard calling(m_callbackMutex);
    std::lock_guard lock(m_mutex);
    m_onMessage = std::move(callback);
}

void PushMessaging::CheckDependencies(std::function<void(PushDependencyStatus)> done) {
    std::lock_guard lock(m_mutex);
    m_tasks.push_back([done = std::move(done)] {
        if (done) done(PushDependencyStatus::Available);
    });
    if (m_registrationEnabled) m_tasks.push_back([this] { ReportToken(); });
    // The new thread needs m_mutex, so its loop begins only after this call has released it and
    // finds the tasks in place.
    StartLocked();
    m_wake.notify_one();
}

void PushMessaging::StartLocked() {
    if (m_thread.joinable()) return;
    m_stopping = false;
    m_thread = std::thread([this, root = Files::Data().Root()] {
        Guard("push service", [&] { Run(root); });
    });
}

void PushMessaging::Stop() {
    {
        std::lock_guard lock(m_mutex);
        if (!m_thread.joinable()) return;
        m_stopping = true;
        m_wake.notify_one();
    }
    // Joined without the lock, because Run must take m_mutex again to see m_stopping. Call Stop
    // from another thread than the service's, as a thread cannot join itself.
    m_thread.join();
    std::lock_guard lock(m_mutex);
    // Tasks not yet taken are dropped. m_token stays, so a later start reports the same token.
    m_tasks.clear();
    m_tokenReported = false;
}

void PushMessaging::Run(std::filesystem::path root) {
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        std::vector<std::function<void()>> tasks;
        tasks.swap(m_tasks);
        // Tasks run without the lock, as ReportToken takes m_mutex itself and a callback may queue
        // more work.
        lock.unlock();
        for (auto& task : tasks) Guard("push callback", task);
        DeliverInbox(root);
        lock.lock();
        m_wake.wait_for(lock, m_pollInterval, [this] { return m_stopping || !m_tasks.empty(); });
    }
}

void PushMessaging::ReportToken() {
    std::lock_guard calling(m_callbackMutex);
    std::function<void(const std::string&)> callback;
    std::string token;
    {
        std::lock_guard lock(m_mutex);
        if (!m_registrationEnabled || m_tokenReported) return;
        if (m_token.empty()) m_token = NewToken();
        m_tokenReported = true;
        // A copy is called, so a callback that replaces itself does not destroy the function still
        // running.
        callback = m_onToken;
        token = m_token;
    }
    if (callback) callback(token);
}

void PushMessaging::DeliverInbox(const std::filesystem::path& root) {
    const Files files(root);
    for (const std::string& name : files.List(kInboxFolder)) {
        if (name.starts_with('.') || name.ends_with(".tmp")) continue;  // still being written
        const std::string path = std::string(kInboxFolder) + "/" + name;
        const auto bytes = files.Read(path);
        // Removed before parsing and delivery, so a broken message or a failing callback does not
        // bring it back on the next pass.
        files.Remove(path);
        const auto json = bytes ? nlohmann::json::parse(*bytes, nullptr, false) : nlohmann::json();
        if (!json.is_object()) {
            Log::Warn("push: a dropped message is not a JSON object; it is discarded");
            continue;
        }
        PushMessage message;
        const auto text = [&](const char* key) {
            const auto found = json.find(key);
            return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
        };
        message.From = text("from");
        message.Title = text("title");
        message.Body = text("body");
        std::lock_guard calling(m_callbackMutex);
        std::function<void(const PushMessage&)> callback;
        {
            std::lock_guard lock(m_mutex);
            callback = m_onMessage;
        }
        if (callback) Guard("push message callback", [&] { callback(message); });
    }
}

void PushBuffer::Append(std::string_view text) {
    std::lock_guard lock(m_mutex);
    m_text += text;
}

std::string PushBuffer::Take() {
    std::lock_guard lock(m_mutex);
    std::string taken;
    taken.swap(m_text);
    return taken;
}

}  // namespace engine
