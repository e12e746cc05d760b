/*
 * Starts a server for each test and stops it afterwards, so no account or save carries over.
 * Requests go through real sockets: the fields are encoded, a new client sends them, and the
 * answer comes back as a status and a body. Admin commands bypass HTTP and work on the same
 * database file while the server runs. Time stands still unless a test changes it.
 */
#pragma once
// A real game server on a loopback port with its database in a fresh folder, and a plain HTTP
// client that talks to it the way the game does.
#include "server/GameServer.hpp"
#include "server/ServerAdmin.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct Reply {
    // Stays 0 when no HTTP answer came at all, for example on a failed connection, so it cannot be
    // mistaken for a real status.
    int Status = 0;
    std::string Body;
};

using Fields = std::vector<std::pair<std::string, std::string>>;

class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart, and the counter separates
        // the tests within one. Process 4711 would use names ending in -4711-0, then -4711-1.
        m_folder = std::filesystem::temp_directory_path() /
                   ("velmire-server-test-" + std::to_string(::getpid()) + "-" + std::to_string(s_nextFolder++));
        // Process ids are reused, so a folder left by an earlier run could have the same name.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        Now = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
        server::GameServerOptions options;
        options.BanList = "바보,멍청";
        // Reads Now at each call, so a test can move the server's time by storing a new value. Now
        // is atomic because the server answers on another thread while the test waits for the
        // reply.
        options.Clock = [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(Now.load())); };
        // Port 0 asks the system for any free port; the one it picked comes back and is what the
        // clients connect to.
        const auto port = m_server.Start(DbPath(), "127.0.0.1", 0, options);
        ASSERT_TRUE(port.has_value()) << "the test server must start on a free loopback port";
        m_port = *port;
    }

    void TearDown() override {
        // The server is stopped before its folder is deleted, as it works on the database in
        // there.
        m_server.Stop();
        std::filesystem::remove_all(m_folder);
    }

    [[nodiscard]] std::string DbPath() const { return (m_folder / "server.db").string(); }

    Reply Get(const std::string& endpoint, const Fields& query, const std::string& secret = {}) {
        std::string path = "/velmire/api/" + endpoint;
        // Only values are encoded; names go out as written. A field a with the value "x y" becomes
        // ?a=x%20y, and an empty list adds no question mark.
        for (size_t i = 0; i < query.size(); ++i)
            path += (i == 0 ? "?" : "&") + query[i].first + "=" + httplib::detail::encode_query_param(query[i].second);
        httplib::Client client("127.0.0.1", m_port);
        auto result = client.Get(path.c_str(), Headers(secret));
        return result ? Reply{result->status, result->body} : Reply{};
    }

    Reply Post(const std::string& endpoint, const Fields& form, const std::string& secret = {}) {
        std::string body;
        for (size_t i = 0; i < form.size(); ++i)
            body += (i == 0 ? "" : "&") + form[i].first + "=" + httplib::detail::encode_query_param(form[i].second);
        httplib::Client client("127.0.0.1", m_port);
        auto result = client.Post(("/velmire/api/" + endpoint).c_str(), Headers(secret), body,
                                  "application/x-www-form-urlencoded");
        return result ? Reply{result->status, result->body} : Reply{};
    }

    // Registers a nickname the way the sign-in does; returns the reply text.
    std::string Register(const std::string& googleId, const std::string& nickname, const std::string& token,
                         const std::string& secret) {
        return Get("smart_user.php", {{"name", nickname}, {"google_id", googleId}, {"inside_id", token}}, secret).Body;
    }

    // Returns the command's exit code, with 0 for success.
    int Admin(std::vector<std::string> args) { return server::ServerAdmin::Run(DbPath(), args); }

    std::atomic<int64_t> Now{0};  // the server's clock, Unix seconds

private:
    static httplib::Headers Headers(const std::string& secret) {
        httplib::Headers headers;
        // Leaves the header out for an empty secret instead of sending it blank, which is how a
        // test makes a request without one.
        if (!secret.empty()) headers.emplace("X-Velmire-Secret", secret);
        return headers;
    }

    static inline int s_nextFolder = 0;
    std::filesystem::path m_folder;
    // Declared after Now, so it is destroyed first and its clock never reads a member that is
    // gone.
    server::GameServer m_server;
    int m_port = 0;
};
