#pragma once
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

// A cpp-httplib server on a free loopback port, run on its own thread for one test.
class LoopbackServer {
public:
    LoopbackServer() {
        m_server.set_tcp_nodelay(true);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        m_server.stop();
        m_thread.join();
    }
    httplib::Server& Server() { return m_server; }
    [[nodiscard]] std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_port); }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

