#pragma once
// A headless game that talks to a real game server on loopback: the engine with its services, the
// HTTP client pointed at the server with the account's secret, and the saved state with its save
// file in the device's own data folder.
#include "../engine/EngineFixture.hpp"
#include "engine/services/Files.hpp"
#include "engine/services/HttpClient.hpp"
#include "engine/services/ServicesSystem.hpp"
#include "server/GameServer.hpp"
#include "state/AutoSave.hpp"
#include "state/AutoSaveFunction.hpp"
#include "state/DataSave.hpp"
#include "state/ServerUrl.hpp"

#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

// What the app shell shows for DataSave.
struct Shell {
    int RestoresDone = 0;
    std::vector<std::string> Toasts;
};

class DataSaveGame : public HeadlessEngine {
protected:
    static constexpr const char* kSecret = "secret-of-player-1";
    static constexpr const char* kAccount = "player-1";

    void SetUp() override {
        HeadlessEngine::SetUp();
        engine::ServicesSystem::Install(Game());
        m_root =
            std::filesystem::temp_directory_path() / ("velmire-datasave-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_root);
        UseDevice("device", "abcdefghijk");
        const auto port = m_server.Start((m_root / "server.db").string(), "127.0.0.1", 0);
        ASSERT_TRUE(port.has_value());
        m_port = *port;
        engine::HttpClient::Main().SetBaseAddress("http://127.0.0.1:" + std::to_string(m_port));
        UseSecret(kSecret);
        auto& links = DataSave::Links();
        links.Toast = [this](std::string_view text) { m_shell.Toasts.emplace_back(text); };
        links.DayCheck = [] {};
        links.RestoreDone = [this] { ++m_shell.RestoresDone; };
    }

    void TearDown() override {
        DataSave::Links() = {};
        AutoSave::Instance() = AutoSave{};
        AutoSaveFunction::ResetForTests();
        engine::HttpClient::Main().Shutdown();
        engine::HttpClient::Main().SetBaseAddress("");
        engine::HttpClient::Main().SetDefaultHeaders({});
        HeadlessEngine::TearDown();
        m_server.Stop();
        std::filesystem::remove_all(m_root);
    }

    static void UseSecret(const std::string& secret) {
        engine::HttpClient::Main().SetDefaultHeaders(ServerUrl::SecretHeaders(secret));
    }

    // A device: its own data folder, a fresh state signed in to the account, its device token.
    void UseDevice(const std::string& folder, const std::string& token) {
        std::filesystem::create_directories(m_root / folder);
        engine::Files::SetData(m_root / folder);
        AutoSaveFunction::ResetForTests();
        AutoSave::Instance() = AutoSave{};
        AutoSave::Instance().Google_id = kAccount;
        AutoSave::Instance().NickName = "벨미르";
        AutoSave::Instance().inside_id = token;
    }

    // Steps frames, as the game runs them, until DataSave's requests are done.
    void StepUntilIdle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while ((DataSave::Instance().RunningRoutines() > 0 || engine::HttpClient::Main().InFlight() > 0) &&
                 std::chrono::steady_clock::now() < until);
    }

    // Plain requests to the server, as another device would make them.
    httplib::Result ServerGet(const std::string& endpoint, const httplib::Params& query,
                              const std::string& secret = kSecret) {
        httplib::Client client("127.0.0.1", m_port);
        return client.Get(("/velmire/api/" + endpoint).c_str(), query, httplib::Headers{{"X-Velmire-Secret", secret}});
    }

    // An upload made by another device with the given token.
    void UploadAs(const std::string& token, const std::string& bytes) {
        httplib::Client client("127.0.0.1", m_port);
        const httplib::Params form{{"name", "벨미르"},
                                   {"google_id", kAccount},
                                   {"data", DataSave::Base64Encoding(bytes)},
                                   {"time", "2026-12-26 09:00:00 AM"},
                                   {"inside_id", token}};
        auto reply = client.Post("/velmire/api/save_data.php", httplib::Headers{{"X-Velmire-Secret", kSecret}}, form);
        ASSERT_TRUE(reply && reply->status == 200);
    }

    void RegisterAccount(const std::string& token) {
        auto reply = ServerGet("smart_user.php", {{"name", "벨미르"}, {"google_id", kAccount}, {"inside_id", token}});
        ASSERT_TRUE(reply && reply->body == "등록완료");
    }

    // The save file as the state is now.
    static std::string SaveNow() {
        AutoSaveFunction::save();
        return AutoSaveFunction::GetJson().value_or("");
    }

    Shell m_shell;
    std::filesystem::path m_root;

private:
    server::GameServer m_server;
    int m_port = 0;
};
