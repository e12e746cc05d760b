/*
 * Checks that a routine can wait for HTTP replies with co_await while the test steps frames,
 * against a server on the loopback address. The component's routine sends a GET, then a POST, and
 * records each reply's text with the frame on which it resumed. The fixture points the shared
 * client at the server before a test and shuts the client down after it.
 */
#include "engine/services/HttpClient.hpp"

#include "../EngineFixture.hpp"
#include "LoopbackServer.hpp"
#include "engine/Component.hpp"
#include "engine/Routine.hpp"
#include "engine/Time.hpp"
#include "engine/services/ServicesSystem.hpp"

#include <chrono>
#include <thread>

namespace {
using engine::HttpClient;
using engine::HttpReply;

class Asker : public engine::Component {
public:
    std::vector<std::string> Seen;
    std::vector<uint64_t> Frames;

    engine::Routine AskTwice(std::string name) {
        // NOTE: fields built before the co_await; GCC 12 rejects a braced list inside one.
        const engine::HttpFields query{{"name", name}};
        const HttpReply first = co_await HttpClient::Main().Get("/velmire/api/echo", query);
        Note(first);
        const engine::HttpFields form{{"name", name + " again"}};
        const HttpReply second = co_await HttpClient::Main().Post("/velmire/api/echo", form);
        Note(second);
    }

private:
    void Note(const HttpReply& reply) {
        // A failed request adds an entry too, so a wait on the number of entries still ends and
        // the comparison then shows which request failed.
        Seen.push_back(reply.Ok() ? reply.Text : "failed");
        Frames.push_back(engine::Time::FrameCount());
    }
};

class HttpRoutine : public HeadlessEngine {
protected:
    void SetUp() override {
        HeadlessEngine::SetUp();
        engine::ServicesSystem::Install(Game());
        m_server.Server().Get("/velmire/api/echo", &Echo);
        m_server.Server().Post("/velmire/api/echo", &Echo);
        HttpClient::Main().SetBaseAddress(m_server.Address());
    }
    void TearDown() override {
        // The client shuts down here, while the game and the server still exist; m_server is a
        // member and is destroyed only after TearDown.
        HttpClient::Main().Shutdown();
        HttpClient::Main().SetBaseAddress("");
        HeadlessEngine::TearDown();
    }
    // Steps frames, as the game runs them, until the condition holds (or a wall-clock bound passes).
    template <class Condition>
    void StepUntil(Condition condition) {
        // Running out of time only ends the loop and fails nothing, so the expectations after the
        // call must check the result.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    static void Echo(const httplib::Request& req, httplib::Response& res) {
        res.set_content("hello " + req.get_param_value("name"), "text/plain");
    }

    LoopbackServer m_server;
};

TEST_F(HttpRoutine, RoutineAwaitsEachRequestAndResumesOnALaterFrame) {
    auto& asker = Spawn<Asker>();
    const uint64_t startedAt = Game().FrameCount();

    asker.StartRoutine(asker.AskTwice("벨미르"));
    StepUntil([&] { return asker.Seen.size() == 2; });

    EXPECT_EQ(asker.Seen, (std::vector<std::string>{"hello 벨미르", "hello 벨미르 again"}));
    ASSERT_EQ(asker.Frames.size(), 2u);
    EXPECT_GT(asker.Frames[0], startedAt);
    EXPECT_GT(asker.Frames[1], asker.Frames[0]);
}

TEST_F(HttpRoutine, RoutineOfADestroyedObjectIsNotResumedByItsReply) {
    auto& asker = Spawn<Asker>();
    asker.StartRoutine(asker.AskTwice("gone"));
    engine::Destroy(asker.GetGameObject());
    Frames(1);

    StepUntil([] { return HttpClient::Main().InFlight() == 0; });
    // Two more frames give a wrongly kept routine the chance to run. The component may be
    // destroyed by now, so the test reads the client's counter and not asker.
    Frames(2);

    EXPECT_EQ(HttpClient::Main().InFlight(), 0) << "the request still ends";
}

}  // namespace
