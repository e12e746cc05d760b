/*
 * Tests routines and delayed calls of components by stepping a headless engine through known
 * stretches of 1/60 s frames. Waiter and Checker supply coroutines that record or count their
 * resumes, and Ticker supplies plain methods for Invoke and InvokeRepeating. A test starts one or
 * more of them, advances time, then reads what the component recorded.
 */
#include "EngineFixture.hpp"

#include "engine/Component.hpp"
#include "engine/ComponentRegistry.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Time.hpp"

#include <stdexcept>

namespace {

class Waiter : public engine::Component {
public:
    std::vector<double> Resumed;  // game time of each resume
    engine::Ref<engine::GameObject> ToDeactivate;

    // A full run leaves two entries, the resume time and -1, so a size of 2 in the tests means
    // that the step ran to its end.
    engine::Routine WaitThenNote(double seconds) {
        co_await engine::WaitSeconds(seconds);
        Resumed.push_back(engine::Time::Now());
        // Get gives null where a test set no target, and the step is skipped.
        if (auto* other = ToDeactivate.Get()) other->SetActive(false);
        Resumed.push_back(-1);  // the rest of the step still runs after deactivating
    }
    engine::Routine Forever() {
        for (;;) {
            co_await engine::NextFrame();
            Resumed.push_back(engine::Time::Now());
        }
    }
    engine::Routine Child() {
        co_await engine::WaitSeconds(0.5);
        Resumed.push_back(1);
    }
    // The values 1, 2 and 3 mark the child's end, the parent going on after it, and the condition
    // coming true, so Resumed shows the order of the awaits.
    engine::Routine Parent() {
        co_await Child();
        Resumed.push_back(2);
        co_await engine::WaitUntil([this] { return m_ready; });
        Resumed.push_back(3);
    }
    void Signal() { m_ready = true; }

private:
    bool m_ready = false;
};
VELMIRE_COMPONENT(Waiter)

using RoutineTest = HeadlessEngine;

TEST_F(RoutineTest, WaitShorterThanAFrameResumesOnTheNextFrame) {
    auto& w = Spawn<Waiter>();

    w.StartRoutine(w.WaitThenNote(0.001));
    Frames(1);

    ASSERT_EQ(w.Resumed.size(), 2u);
    // The resume falls on the frame's time, 1/60 s, not on the 0.001 s asked for.
    EXPECT_DOUBLE_EQ(w.Resumed[0], 1.0 / 60.0);
}

TEST_F(RoutineTest, WaitOfTwelveHundredthsResumesOnTheFirstFrameAtOrPastIt) {
    auto& w = Spawn<Waiter>();

    w.StartRoutine(w.WaitThenNote(0.12));
    Frames(7);
    EXPECT_TRUE(w.Resumed.empty()) << "7 frames are 0.1167 s";
    // The eighth frame reaches 0.1333 s, the first frame time past 0.12 s.
    Frames(1);

    ASSERT_FALSE(w.Resumed.empty());
}

TEST_F(RoutineTest, RoutineOfAnObjectDeactivatedEarlierInTheSameFrameDoesNotResume) {
    auto& first = Spawn<Waiter>("First");
    auto& second = Spawn<Waiter>("Second");
    first.ToDeactivate = &second.GetGameObject();
    // Equal waits make both routines due in the same frame. First is started first and so resumes
    // first, deactivating Second before its turn comes.
    first.StartRoutine(first.WaitThenNote(0.5));
    second.StartRoutine(second.WaitThenNote(0.5));

    Seconds(1.0);

    EXPECT_EQ(first.Resumed.size(), 2u) << "the deactivating routine finishes its step";
    EXPECT_TRUE(second.Resumed.empty()) << "both were due in the same frame; the deactivated one must not run";
    second.GetGameObject().SetActive(true);
    Seconds(1.0);
    EXPECT_TRUE(second.Resumed.empty()) << "reactivation does not bring a routine back";
}

TEST_F(RoutineTest, StopByNameEndsEveryCopyAndOnlyThose) {
    auto& w = Spawn<Waiter>();
    w.StartRoutine(w.Forever(), "Forever");
    w.StartRoutine(w.Forever(), "Forever");
    w.StartRoutine(w.WaitThenNote(0.1), "Other");
    EXPECT_EQ(w.RunningRoutines(), 3);

    w.StopRoutine("Forever");
    // 0.2 s outlasts the 0.1 s wait, so "Other" leaves its two entries; a surviving "Forever"
    // would add one more per frame.
    Seconds(0.2);

    EXPECT_EQ(w.RunningRoutines("Forever"), 0);
    EXPECT_EQ(w.Resumed.size(), 2u) << "only the other routine ran";
}

TEST_F(RoutineTest, AwaitingAChildRoutineAndAConditionResumesInOrder) {
    auto& w = Spawn<Waiter>();

    w.StartRoutine(w.Parent());
    // 0.6 s covers the child's 0.5 s wait; the parent then stays at the condition until Signal.
    Seconds(0.6);
    EXPECT_EQ(w.Resumed, (std::vector<double>{1, 2}));
    w.Signal();
    Frames(1);

    EXPECT_EQ(w.Resumed, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(w.RunningRoutines(), 0);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
    engine::LogCapture log;
    auto& w = Spawn<Waiter>();
    w.GetGameObject().SetActive(false);

    // A wait of 0 would be over within the two frames below, so an empty Resumed shows that the
    // start was dropped, not put off until activation.
    w.StartRoutine(w.WaitThenNote(0));
    w.GetGameObject().SetActive(true);
    Frames(2);

    EXPECT_TRUE(w.Resumed.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warn), 1);
}

class Ticker : public engine::Component {
public:
    std::vector<double> Ticks;
    int Once = 0;
    void Tick() { Ticks.push_back(engine::Time::Now()); }
    void Single() { ++Once; }
};
VELMIRE_COMPONENT(Ticker)

TEST_F(RoutineTest, RepeatedCallKeepsItsCadenceOverTenSeconds) {
    auto& t = Spawn<Ticker>();

    t.InvokeRepeating(&Ticker::Tick, 1.0, 0.5);
    t.Invoke(&Ticker::Single, 2.0);
    Seconds(10.0);

    // (10 - 1) / 0.5 + 1 = 19 calls, counting both the one at 1 s and the one at 10 s.
    ASSERT_EQ(t.Ticks.size(), 19u) << "after 1 s, then every 0.5 s up to 10 s";
    EXPECT_NEAR(t.Ticks.front(), 1.0, 1.0 / 60);
    // A call runs on a frame, so it may miss its time by up to one frame. The same tolerance after
    // 19 calls shows that such delays do not add up.
    EXPECT_NEAR(t.Ticks.back(), 10.0, 1.0 / 60);
    EXPECT_EQ(t.Once, 1);
    EXPECT_TRUE(t.IsInvoking(&Ticker::Tick));
    EXPECT_FALSE(t.IsInvoking(&Ticker::Single));
}

TEST_F(RoutineTest, RepeatedCallRunsWhileInactiveAndEndsWhenCancelledOrDestroyed) {
    auto& t = Spawn<Ticker>();
    t.InvokeRepeating(&Ticker::Tick, 0, 1.0);
    t.GetGameObject().SetActive(false);

    // With no delay and a period of 1 s the calls fall at about 0, 1 and 2 s, which makes three by
    // 2.5 s.
    Seconds(2.5);
    EXPECT_EQ(t.Ticks.size(), 3u) << "delayed calls do not stop with activity";
    t.CancelInvoke(&Ticker::Tick);
    Seconds(2.0);
    EXPECT_EQ(t.Ticks.size(), 3u);

    t.InvokeRepeating(&Ticker::Tick, 0, 1.0);
    // The reference t is dead once the object is destroyed, so no expectation reads it afterwards;
    // the test passes by running on without a fault.
    engine::Destroy(t.GetGameObject());
    Seconds(2.0);  // the component is gone; nothing may call it
}

class Checker : public engine::Component {
public:
    int Ticks = 0;
    bool FailedOnce = false;
    engine::Routine FailingCondition() {
        co_await engine::WaitUntil([]() -> bool { throw std::runtime_error("condition broke"); });
        FailedOnce = true;  // never reached
    }
    engine::Routine Ticking() {
        for (;;) {
            co_await engine::NextFrame();
            ++Ticks;
        }
    }
};

TEST_F(RoutineTest, AFailingConditionEndsOnlyItsOwnRoutine) {
    engine::LogCapture log;
    auto& c = Spawn<Checker>();
    // Both routines are started without a name, so ending the failing one by name would take the
    // ticking one with it.
    c.StartRoutine(c.Ticking());
    c.StartRoutine(c.FailingCondition());

    Frames(3);

    EXPECT_EQ(c.Ticks, 3) << "the other unnamed routine of the same component goes on";
    EXPECT_FALSE(c.FailedOnce);
    // The one left is Ticking; the failed routine no longer counts as running.
    EXPECT_EQ(c.RunningRoutines(), 1);
    EXPECT_TRUE(log.Contains("condition broke"));
}

}  // namespace
