// velmire: the game. Parses the command line, sets up the data folder, the services and the game
// server (its own, on loopback, unless one is given), loads the first scene and runs frames until
// the player quits (or, headless, for the given game time).
#include "CommandLine.hpp"
#include "GameSettings.hpp"

#include "engine/Application.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/services/FramePacer.hpp"
#include "engine/services/Files.hpp"
#include "engine/services/HttpClient.hpp"
#include "engine/services/Random.hpp"
#include "engine/services/RewardedAdvert.hpp"
#include "engine/services/ServicesSystem.hpp"
#include "engine/services/SignIn.hpp"
#include "engine/services/WebPage.hpp"
#include "server/GameServer.hpp"
#include "state/AutoSaveSystem.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {
constexpr const char* kFirstScene = "Boot";
constexpr const char* kServerDatabase = "server.sqlite3";
constexpr const char* kSecretHeader = "X-Velmire-Secret";
constexpr double kDefaultHeadlessSeconds = 10.0;  // s, when --seconds is not given
constexpr double kLongestFrame = 0.1;            // s: a stall (a dragged window) counts as this much

int CountObjects(const engine::Scene& scene) {
    int count = 0;
    auto visit = [&](auto& self, const engine::GameObject& o) -> void {
        ++count;
        for (auto* child : o.Children()) self(self, *child);
    };
    for (auto* root : scene.Roots()) visit(visit, *root);
    return count;
}

// The server the game talks to: the given address, else one of our own on a free loopback port.
std::optional<std::string> StartServer(const CommandLine& line, server::GameServer& embedded) {
    if (!line.Server.empty()) return line.Server;
    const auto database = engine::Files::Data().PathOf(kServerDatabase);
    const auto port = embedded.Start(database->string(), "127.0.0.1", 0);
    if (!port) {
        engine::Log::Error("cannot start the game's own server");
        return std::nullopt;
    }
    return "http://127.0.0.1:" + std::to_string(*port);
}

void ConfigureServices(const GameSettings& settings, const std::string& serverAddress) {
    engine::HttpClient::Main().SetBaseAddress(serverAddress);
    engine::Adverts::SetAdvertUnitId(settings.AdvertUnitId);
    engine::WebPage::SetStorePage(settings.StorePage);
    engine::WebPage::SetCommunityPage(settings.CommunityPage);
    // Every request proves the account with its secret once the player is signed in.
    engine::SignIn::Main().Authenticate([](bool signedIn) {
        if (signedIn)
            engine::HttpClient::Main().SetDefaultHeaders({{kSecretHeader, engine::SignIn::Main().AccountSecret()}});
    });
}
bool StartScreenAndSound(engine::Engine& game, bool headless) {
    if (headless) {
        engine::Platform::StartHeadless(game);
        engine::Audio::UseSilent();
    } else {
        if (!engine::Platform::StartWindow(game)) {
            engine::Log::Error("cannot open a window (try --headless)");
            return false;
        }
        (void)engine::Audio::OpenDevice();  // without a device the game plays silently
    }
    (void)engine::AudioSystem::Get();
    return true;
}

// Frames at the target rate until the player quits (or the given game time has passed).
void RunWindow(engine::Engine& game, double seconds) {
    using Clock = std::chrono::steady_clock;
    engine::FramePacer pacer;
    auto last = Clock::now();
    while (!engine::Application::QuitRequested() && (seconds <= 0 || game.Now() < seconds)) {
        pacer.Wait();
        const auto now = Clock::now();
        const double dt = std::clamp(std::chrono::duration<double>(now - last).count(), 0.0, kLongestFrame);
        last = now;
        if (engine::FramePacer::RunsFrame(true)) game.Step(dt);
    }
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "velmire: %s\n%s\n", error.c_str(), CommandLine::kUsage);
        return 2;
    }
    if (line->Help) {
        std::printf("%s\n", CommandLine::kUsage);
        return 0;
    }
    engine::Files::SetData(line->DataDir);
    const uint64_t seed = line->SeedGiven ? line->Seed : std::random_device{}();
    engine::Random::SetSeed(seed);

    server::GameServer embedded;
    const auto serverAddress = StartServer(*line, embedded);
    if (!serverAddress) return 1;

    int status = 0;
    {
        engine::Engine game(engine::EngineOptions{.Headless = line->Headless});
        if (!StartScreenAndSound(game, line->Headless)) return 1;
        engine::ServicesSystem::Install(game);
        AutoSaveSystem::Install(game);
        (void)engine::PhysicsSystem::Get();
        ConfigureServices(GameSettings::Load(), *serverAddress);
        if (!engine::SceneManager::LoadScene(kFirstScene)) {
            status = 1;
        } else {
            const double seconds = line->Seconds > 0 ? line->Seconds : (line->Headless ? kDefaultHeadlessSeconds : 0);
            if (line->Headless)
                game.RunSeconds(seconds);
            else
                RunWindow(game, seconds);
            if (!line->Screenshot.empty() && !engine::Platform::SaveScreenshot(line->Screenshot)) status = 1;
            game.Quit();
            std::printf("velmire: ran %llu frames (%.2f game seconds) in scene '%s' with %d objects, seed %llu\n",
                        static_cast<unsigned long long>(game.FrameCount()), game.Now(),
                        engine::SceneManager::ActiveSceneName().c_str(), CountObjects(game.ActiveScene()),
                        static_cast<unsigned long long>(seed));
        }
        engine::HttpClient::Main().Shutdown();
    }
    embedded.Stop();
    return status;
}
