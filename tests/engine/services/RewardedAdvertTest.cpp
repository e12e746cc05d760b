/*
 * Checks a rewarded advert from loading through showing to closing, with frames stepped by hand.
 * Load and Show do not call back at once: the callbacks come on later frames, and the fixture
 * notes their names, frame numbers and whether they ran off the main thread. The panel, the
 * countdown and the test switches are static state in Adverts that all adverts share, so the
 * fixture resets them before and after each test.
 */
#include "engine/services/RewardedAdvert.hpp"

#include "../EngineFixture.hpp"
#include "engine/Input.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/services/AdvertPanel.hpp"
#include "engine/services/ServiceQueue.hpp"
#include "engine/services/ServicesSystem.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace {
using engine::Adverts;
using engine::RewardedAdvert;

class RewardedAdvertTest : public HeadlessEngine {
protected:
    void SetUp() override {
        HeadlessEngine::SetUp();
        engine::ServicesSystem::Install(Game());
        Adverts::Reset();
        // The queue is shared as well; clearing it keeps an answer left by one test from running
        // in the next.
        engine::ServiceQueue::Main().Clear();
    }
    void TearDown() override {
        Adverts::Reset();
        engine::ServiceQueue::Main().Clear();
        HeadlessEngine::TearDown();
    }

    void Frame() { Frames(1); }
    // Presses in the middle of the button, with a frame between press and release. The release is
    // only injected here, so the caller must step one more frame for it to take effect.
    void PressCloseButton() {
        const engine::Rect button = engine::AdvertPanel::CloseButton();
        engine::Input::InjectPointerDown({button.x + button.w / 2, button.y + button.h / 2});
        Frame();
        engine::Input::InjectPointerUp({button.x + button.w / 2, button.y + button.h / 2});
    }
    // Counts what the draw list holds at the moment, so clear the list and step a frame first to
    // count a single frame.
    [[nodiscard]] int PanelCommands() const {
        int count = 0;
        for (const auto& command : engine::DrawList::Current().Commands())
            if (command.SortingOrder >= engine::AdvertPanel::kSortingOrder) ++count;
        return count;
    }
    // Attaches all five callbacks, each noting its name, frame and thread.
    void Attach(RewardedAdvert& advert, const std::string& tag = "") {
        // The lambda copies the tag, which would otherwise be gone when a callback runs after
        // Attach has returned. It also captures the fixture, whose event lists it fills.
        auto note = [this, tag](const std::string& what) {
            m_events.push_back(tag + what);
            m_eventFrames.push_back(static_cast<int>(Game().FrameCount()));
            if (std::this_thread::get_id() != m_mainThread) m_offThread = true;
        };
        advert.Callbacks().OnAdFailedToLoad = [note](const std::string&) { note("failed to load"); };
        advert.Callbacks().OnAdOpening = [note] { note("opening"); };
        advert.Callbacks().OnAdFailedToShow = [note](const std::string&) { note("failed to show"); };
        advert.Callbacks().OnUserEarnedReward = [note] { note("reward"); };
        advert.Callbacks().OnAdClosed = [note] { note("closed"); };
    }
    // The one frame lets the load finish. No callbacks are attached yet, so a failed load leaves
    // no event, and a caller that depends on the load should check IsLoaded.
    RewardedAdvert Loaded() {
        RewardedAdvert advert(Adverts::AdvertUnitId());
        advert.Load();
        Frame();
        return advert;
    }

    std::vector<std::string> m_events;
    std::vector<int> m_eventFrames;
    bool m_offThread = false;
    std::thread::id m_mainThread = std::this_thread::get_id();
};

TEST_F(RewardedAdvertTest, ShownAdvertOpensCountsDownRewardsAndClosesInOrderOnTheMainThread) {
    RewardedAdvert advert = Loaded();
    ASSERT_TRUE(advert.IsLoaded());
    ASSERT_TRUE(advert.CanShowAd());
    const int shownAt = static_cast<int>(Game().FrameCount());

    advert.Show();
    Attach(advert);  // attached right after showing, as the game does
    Frame();
    EXPECT_TRUE(Adverts::PanelShown());
    EXPECT_FALSE(Adverts::CloseButtonShown()) << "no close button during the countdown";
    // At 60 frames a second, the frame above plus these end one frame short of the countdown. The
    // four frames further down then go past its end.
    Frames(static_cast<int>(Adverts::kCountdownSeconds * 60) - 2);
    EXPECT_FALSE(Adverts::CloseButtonShown());
    EXPECT_EQ(m_events, (std::vector<std::string>{"opening"}));
    Frames(4);
    EXPECT_TRUE(Adverts::CloseButtonShown()) << "the close button appears when the countdown ends";
    // Emptied so that the count below covers only what the next frame draws.
    engine::DrawList::Current().Clear();
    Frame();
    EXPECT_GT(PanelCommands(), 0) << "the panel is drawn over everything while shown";
    PressCloseButton();
    Frame();

    EXPECT_EQ(m_events, (std::vector<std::string>{"opening", "reward", "closed"}));
    for (int frame : m_eventFrames) EXPECT_GT(frame, shownAt) << "never inside the call that caused it";
    EXPECT_FALSE(m_offThread);
    EXPECT_FALSE(Adverts::PanelShown());
    EXPECT_FALSE(advert.IsLoaded()) << "an advert shows once";
}

TEST_F(RewardedAdvertTest, TestSwitchesGiveTheirFailures) {
    struct Case {
        const char* Name;
        void (*Switch)(bool);
        std::vector<std::string> Events;
        bool CanShow;
    };
    // Show is called in each case, even after a failed load, so "load fails" expects two events.
    // "show fails" still reports that it can show, because that failure appears only once Show is
    // called.
    const Case cases[] = {
        {"load fails", &Adverts::SetFailLoad, {"failed to load", "failed to show"}, false},
        {"show fails", &Adverts::SetFailShow, {"failed to show"}, true},
        {"cannot show", &Adverts::SetCannotShow, {"failed to show"}, false},
        {"closed early", &Adverts::SetCloseWithoutReward, {"opening", "closed"}, true},
    };
    for (const Case& c : cases) {
        // Turns off the switch of the case before, so that each case runs with its own switch
        // alone.
        Adverts::Reset();
        m_events.clear();
        c.Switch(true);
        RewardedAdvert advert(Adverts::AdvertUnitId());
        Attach(advert);
        advert.Load();
        Frame();
        const bool canShow = advert.CanShowAd();

        advert.Show();
        Frames(10);

        EXPECT_EQ(canShow, c.CanShow) << c.Name;
        EXPECT_EQ(m_events, c.Events) << c.Name;
        EXPECT_FALSE(Adverts::PanelShown()) << c.Name;
    }
}

TEST_F(RewardedAdvertTest, ShortCountdownAndSeveralAdvertsEachKeepTheirOwnCallbacks) {
    // 0.05 s is three frames at 60 a second, so the five frames stepped after each Show are enough
    // for both the opening and the reward.
    Adverts::SetCountdown(0.05);
    RewardedAdvert shown = Loaded();
    RewardedAdvert next(Adverts::AdvertUnitId());
    RewardedAdvert silent(Adverts::AdvertUnitId());

    shown.Show();
    Attach(shown, "A ");
    next.Load();
    Attach(next, "B ");
    silent.Load();
    silent.Show();  // nothing attached: its failure is dropped
    Frames(5);
    PressCloseButton();
    Frame();
    // Detaching one advert leaves the callbacks of the other in place: the B events still arrive
    // after this.
    shown.DetachCallbacks();
    next.Show();
    Frames(5);

    // There is no "B closed", because nobody presses the close button of the second advert.
    EXPECT_EQ(m_events, (std::vector<std::string>{"A opening", "A reward", "A closed", "B opening", "B reward"}));
    EXPECT_TRUE(Adverts::CloseButtonShown());
}

}  // namespace
