/*
 * Drives a real engine frame by frame to pin down when a requested save reaches the file. save()
 * leaves only a pending mark; the write happens at the end of a frame, or sooner when GetJson,
 * Pause or Quit is called. The tests change the shared AutoSave state, request a save, let one of
 * those moments pass and read the file back through SavedDia. The engine with its installed
 * AutoSaveSystem has to exist before a test body runs, which SetUp takes care of.
 */
#include "SaveFileFixture.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "state/AutoSaveManager.hpp"
#include "state/AutoSaveSystem.hpp"
#include "state/Dataset.hpp"

#include <memory>

namespace {

// Saves from its update, as a held hold-to-repeat button does every frame.
class HeldButton : public engine::Component {
public:
    // Counts updates, not saves: one Step leaves it at 1 although save() ran fifty times.
    int Presses = 0;

private:
    void OnUpdate(float) override {
        for (int i = 0; i < 50; ++i) {
            ++AutoSave::Instance().dia;
            AutoSaveFunction::save();
        }
        ++Presses;
    }
};

class AutoSaveSystemTest : public SaveFileTest {
protected:
    void SetUp() override {
        // The base fixture is set up before the engine and torn down after it, so the engine never
        // outlives what the base prepared.
        SaveFileTest::SetUp();
        m_engine = std::make_unique<engine::Engine>();
        AutoSaveSystem::Install(*m_engine);
    }
    void TearDown() override {
        m_engine.reset();
        SaveFileTest::TearDown();
    }
    engine::Engine& Game() { return *m_engine; }
    // A missing file, or bytes that FromJson rejects, ends in the dia of a default Dataset, so a
    // failed write shows up as a wrong number and not as an exception.
    static float SavedDia() { return Dataset::FromJson(File().value_or("")).value_or(Dataset{}).dia; }

private:
    std::unique_ptr<engine::Engine> m_engine;
};

TEST_F(AutoSaveSystemTest, SaveOnlyMarksDirtyAndTheFileIsWrittenAtTheEndOfTheFrame) {
    auto& button = engine::GameObject::Create("Button").AddComponent<HeldButton>();

    AutoSaveFunction::save();
    EXPECT_FALSE(File().has_value()) << "save outside a frame waits for the frame's end";
    Game().Step();

    EXPECT_EQ(button.Presses, 1);
    EXPECT_FALSE(AutoSaveFunction::Pending());
    EXPECT_EQ(SavedDia(), 50.0f) << "the file holds the state as the frame left it";
    // dia is never reset between frames, so the second frame adds another fifty and the file goes
    // from 50 to 100.
    Game().Step();
    EXPECT_EQ(SavedDia(), 100.0f);
}

TEST_F(AutoSaveSystemTest, GetJsonWritesAPendingSaveFirst) {
    AutoSaveFunction::save();
    AutoSave::Instance().dia = 7;
    AutoSaveFunction::save();

    const auto bytes = AutoSaveFunction::GetJson();

    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(Dataset::FromJson(*bytes)->dia, 7.0f);
    EXPECT_FALSE(AutoSaveFunction::Pending());
}

TEST_F(AutoSaveSystemTest, PauseAndQuitWriteAPendingSave) {
    AutoSave::Instance().dia = 3;
    AutoSaveFunction::save();
    Game().Pause(true);
    // No Step comes between the request and this check, so the write can only have come from Pause
    // itself.
    EXPECT_EQ(SavedDia(), 3.0f) << "pausing writes at once";

    AutoSave::Instance().dia = 4;
    AutoSaveFunction::save();
    Game().Quit();
    EXPECT_EQ(SavedDia(), 4.0f) << "quitting writes at once";
}

TEST_F(AutoSaveSystemTest, SetJsonDropsAnOlderPendingSave) {
    AutoSave::Instance().dia = 1;
    AutoSaveFunction::save();

    AutoSaveFunction::SetJson(R"({"dia":9})");
    // This is the frame end at which a request that outlived SetJson would be written, so reading
    // 9 afterwards shows that the request was dropped.
    Game().Step();

    EXPECT_EQ(SavedDia(), 9.0f) << "the restored bytes are not overwritten by the state before the restore";
}

TEST_F(AutoSaveSystemTest, ManagerSavesEveryFifteenSeconds) {
    engine::GameObject::Create("AutoSaveManager").AddComponent<AutoSaveManager>();
    Game().Step();
    AutoSave::Instance().dia = 1;

    Game().RunSeconds(14.9);
    EXPECT_FALSE(File().has_value());
    Game().RunSeconds(0.2);
    EXPECT_EQ(SavedDia(), 1.0f);

    AutoSave::Instance().dia = 2;
    // The second interval is counted from the first save: about 29.9 seconds in, the file still
    // holds 1, and at about 30.1 it holds 2.
    Game().RunSeconds(14.8);
    EXPECT_EQ(SavedDia(), 1.0f);
    Game().RunSeconds(0.2);
    EXPECT_EQ(SavedDia(), 2.0f);
}

TEST_F(AutoSaveSystemTest, ManagerSaveButtonSavesAndDeleteButtonDoesNothing) {
    auto& manager = engine::GameObject::Create("AutoSaveManager").AddComponent<AutoSaveManager>();
    AutoSave::Instance().dia = 5;

    manager.DeleteButton();
    // The frame end would write a save if DeleteButton had requested one, so the absent file is a
    // real check.
    Game().Step();
    EXPECT_FALSE(File().has_value());
    manager.SaveSaveButton();
    Game().Step();

    EXPECT_EQ(SavedDia(), 5.0f);
}

}  // namespace
