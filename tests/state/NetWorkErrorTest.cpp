/*
 * Checks which GameQuit argument asks the application to quit.
 */
#include "state/NetWorkError.hpp"

#include "../engine/EngineFixture.hpp"
#include "engine/Application.hpp"

using NetWorkErrorScene = HeadlessEngine;

TEST_F(NetWorkErrorScene, GameQuitWithZeroQuitsAndAnyOtherValueDoesNothing) {
    auto& quit = Spawn<NetWorkError>("NetWorkError");
    // The quit flag outlives the test's objects, so it is cleared both before and after.
    engine::Application::ResetQuit();

    quit.GameQuit(1);
    EXPECT_FALSE(engine::Application::QuitRequested());
    quit.GameQuit(0);

    EXPECT_TRUE(engine::Application::QuitRequested());
    engine::Application::ResetQuit();
}
