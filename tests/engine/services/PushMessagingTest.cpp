/*
 * Checks the way of a push message from a JSON file in the inbox folder to text on the main
 * thread. The service polls the folder and runs its callbacks on its own thread; these append to a
 * PushBuffer, and the main thread takes the text out. The tests attach their callbacks first, then
 * call CheckDependencies and wait in bounded steps for the text. Stop comes before the receiver
 * goes out of scope, since the callbacks point into it.
 */
#include "engine/services/PushMessaging.hpp"

#include "../EngineFixture.hpp"
#include "DataFolder.hpp"
#include "engine/Component.hpp"
#include "engine/Time.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <chrono>
#include <thread>

namespace {
using engine::PushBuffer;
using engine::PushMessage;
using engine::PushMessaging;
using namespace std::chrono_literals;

// The receiver as the game writes it: callbacks append under the lock; the main thread takes.
struct Receiver {
    PushBuffer Buffer;
    // Atomic because a callback on the service's thread may set it while the test's thread owns
    // the object.
    std::atomic<bool> CalledOnMainThread = false;
    // The thread that creates the receiver counts as the main thread, so create it on the test's
    // own thread.
    std::thread::id MainThread = std::this_thread::get_id();

    // Both callbacks capture this, so the receiver must stay at its address until the service has
    // stopped or the callbacks are replaced.
    void Attach(PushMessaging& service) {
        // The token parameter has no name, so its value cannot end up in the buffer; only the
        // fixed text does.
        service.SetOnTokenReceived([this](const std::string&) {
            Note();
            Buffer.Append("Received Registration Token: ");
        });
        service.SetOnMessageReceived([this](const PushMessage& m) {
            Note();
            Buffer.Append("Received a new message from: " + m.From + ", title: " + m.Title + ", message: " + m.Body);
        });
    }
    void Note() {
        if (std::this_thread::get_id() == MainThread) CalledOnMainThread = true;
    }
    // Takes the buffer once a "frame" until it holds what is expected (or a bound passes).
    std::string TakeUntil(size_t length) {
        std::string shown;
        // At most 1000 rounds of 2 ms, so about two seconds. Lengths are in bytes, and text that
        // is too short is returned as it is for the caller's comparison to catch.
        for (int frame = 0; frame < 1000 && shown.size() < length; ++frame) {
            shown += Buffer.Take();
            std::this_thread::sleep_for(2ms);
        }
        return shown;
    }
};

// The receiving component as the game writes it: the per-frame step moves the buffer to its text.
class MessageText : public engine::Component {
public:
    // Not owned. It must be set before the first frame, because OnUpdate uses it without a null
    // check.
    PushBuffer* Buffer = nullptr;
    std::string Text;
    std::vector<uint64_t> ShownOnFrames;

private:
    void OnUpdate(float) override {
        const std::string taken = Buffer->Take();
        // Frames on which nothing arrived are not recorded, so ShownOnFrames lists just the frames
        // that added text.
        if (taken.empty()) return;
        Text += taken;
        ShownOnFrames.push_back(engine::Time::FrameCount());
    }
};

using PushMessagingInGame = HeadlessEngine;

TEST_F(PushMessagingInGame, MessagesDroppedInTheInboxReachTheMainThreadThroughTheBufferInOrder) {
    DataFolder folder;
    PushMessaging service;
    service.SetPollInterval(5ms);
    Receiver receiver;
    receiver.Attach(service);
    auto& text = Spawn<MessageText>();
    text.Buffer = &receiver.Buffer;
    std::atomic<bool> available = false;
    const std::string inbox = PushMessaging::kInboxFolder;
    // Both files are in place before the service is asked to start, so the expected order follows
    // from their names, 001 before 002.
    ASSERT_TRUE(engine::Files::Data().Write(inbox + "/001.json",
                                            R"({"from":"운영자","title":"점검","body":"곧 점검합니다"})"));
    ASSERT_TRUE(engine::Files::Data().Write(inbox + "/002.json", R"({"from":"b","title":"t2","body":"m2"})"));
    const std::string expected = "Received a new message from: 운영자, title: 점검, message: 곧 점검합니다"
                                 "Received a new message from: b, title: t2, message: m2";

    service.CheckDependencies([&](engine::PushDependencyStatus status) {
        available = status == engine::PushDependencyStatus::Available;
    });
    for (int frame = 0; frame < 2000 && text.Text.size() < expected.size(); ++frame) {
        Frames(1);
        std::this_thread::sleep_for(1ms);
    }
    // Locals are destroyed in reverse order, so the receiver goes before the service. Without this
    // stop, a late callback could write to a receiver that no longer exists.
    service.Stop();

    EXPECT_TRUE(available);
    EXPECT_EQ(text.Text, expected) << "both messages, first one first, no separator";
    EXPECT_FALSE(receiver.CalledOnMainThread) << "callbacks come on the service's own thread";
    EXPECT_TRUE(engine::Files::Data().List(PushMessaging::kInboxFolder).empty()) << "a message is delivered once";
}

TEST(PushMessaging, TokenIsReportedOnlyWithRegistrationSwitchedOn) {
    DataFolder folder;
    PushMessaging service;
    service.SetPollInterval(5ms);
    Receiver receiver;
    receiver.Attach(service);
    std::atomic<bool> checked = false;
    service.CheckDependencies([&](engine::PushDependencyStatus) { checked = true; });
    while (!checked) std::this_thread::sleep_for(1ms);
    // 20 ms is about four polls of 5 ms, enough for a token sent without consent to show up in the
    // buffer.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(receiver.Buffer.Take(), "") << "no token before consent";

    service.SetTokenRegistrationOnInitEnabled(true);
    const std::string shown = receiver.TakeUntil(std::string("Received Registration Token: ").size());
    service.Stop();

    EXPECT_EQ(shown, "Received Registration Token: ") << "the token's value is never shown";
}

TEST(PushMessaging, HalfWrittenAndDamagedDropsAreNotDelivered) {
    DataFolder folder;
    PushMessaging service;
    service.SetPollInterval(5ms);
    Receiver receiver;
    receiver.Attach(service);
    const std::string inbox = PushMessaging::kInboxFolder;
    const auto& root = folder.Root();
    // An ofstream does not create folders, so the inbox must exist before the two raw files below
    // are written into it.
    std::filesystem::create_directories(root / inbox);
    { std::ofstream(root / inbox / "003.json.tmp") << R"({"from":"half)"; }
    { std::ofstream(root / inbox / "001.json") << "not json"; }
    // This good message has a later name than the damaged 001.json, so its arrival also shows that
    // a damaged file does not hold up the ones after it.
    ASSERT_TRUE(engine::Files::Data().Write(inbox + "/002.json", R"({"from":"a","title":"b","body":"c"})"));

    service.CheckDependencies({});
    const std::string expected = "Received a new message from: a, title: b, message: c";
    const std::string shown = receiver.TakeUntil(expected.size());
    service.Stop();

    EXPECT_EQ(shown, expected);
    // Both .json files are gone, the damaged one included, so it is not read again at each poll.
    EXPECT_EQ(engine::Files::Data().List(inbox), (std::vector<std::string>{"003.json.tmp"}))
        << "a file still being written waits for its rename";
}

}  // namespace

namespace {
TEST(PushMessaging, ACallbackDetachedWhileItRunsHasFinishedWhenTheDetachReturns) {
    DataFolder folder;
    PushMessaging service;
    service.SetPollInterval(5ms);
    auto buffer = std::make_unique<PushBuffer>();  // the receiver's, gone once it detached
    std::atomic<bool> entered = false;
    // The callback holds a plain pointer to the buffer, so a run that outlasted the detach would
    // append to freed memory after the reset below.
    service.SetOnMessageReceived([&entered, target = buffer.get()](const PushMessage& m) {
        entered = true;
        std::this_thread::sleep_for(50ms);  // the main thread detaches meanwhile
        target->Append(m.Body);
    });
    ASSERT_TRUE(engine::Files::Data().Write(std::string(PushMessaging::kInboxFolder) + "/1.json", R"({"body":"x"})"));
    service.CheckDependencies({});
    for (int i = 0; i < 2000 && !entered; ++i) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(entered);

    // The callback has set entered and is probably still in its 50 ms sleep, so this call has to
    // wait for it. Returning early would leave the buffer empty at the next check.
    service.SetOnMessageReceived({});
    EXPECT_EQ(buffer->Take(), "x") << "the running callback ended before the detach returned";
    buffer.reset();
    service.Stop();
}
}  // namespace
