/*
 * Takes an advert from loading to closing, with one file-wide panel standing for the screen.
 * Load() and Show() work on the State that all copies of a handle share, and post their events to
 * ServiceQueue. The queued opening call sets Opened, which Tick() waits for before it counts down,
 * so the opening event comes before the reward and the close. When the countdown ends, Tick()
 * posts the reward and enables the close button, and PressClose() then clears the panel.
 */
#include "engine/services/RewardedAdvert.hpp"

#include "engine/services/ServiceQueue.hpp"

#include <algorithm>

namespace engine {

struct RewardedAdvert::State {
    std::string AdUnitId;
    bool Loaded = false;
    bool Used = false;  // an advert shows once
    RewardedAdvertCallbacks Callbacks;
};

namespace {
struct Panel {
    std::shared_ptr<RewardedAdvert::State> Advert;  // the advert on screen, kept alive by the screen
    bool Opened = false;
    bool CloseShown = false;
    double SecondsLeft = 0;
};
Panel g_panel;

// The callback as attached when the event is delivered, copied first: it may re-attach itself.
template <class Member, class... Args>
void Deliver(const std::shared_ptr<RewardedAdvert::State>& state, Member member, Args... args) {
    // The closure owns the state and copies of the arguments, so the event can still run after
    // every handle is gone.
    ServiceQueue::Main().Post([state, member, args...] {
        auto callback = state->Callbacks.*member;
        if (callback) callback(args...);
    });
}

void TakePanelDown() { g_panel = Panel{}; }
}  // namespace

RewardedAdvert::RewardedAdvert(std::string_view adUnitId) : m_state(std::make_shared<State>()) {
    m_state->AdUnitId = std::string(adUnitId);
}

const std::string& RewardedAdvert::AdUnitId() const {
    // Static because the function returns a reference, which must outlive the call for an empty
    // handle too.
    static const std::string kNone;
    return m_state ? m_state->AdUnitId : kNone;
}

void RewardedAdvert::Load() {
    if (!m_state) return;
    if (m_state->Used) {
        Deliver(m_state, &RewardedAdvertCallbacks::OnAdFailedToLoad, std::string("the advert was already shown"));
        return;
    }
    if (Adverts::s_failLoad) {
        Deliver(m_state, &RewardedAdvertCallbacks::OnAdFailedToLoad, std::string("no advert to load"));
        return;
    }
    ServiceQueue::Main().Post([state = m_state] {
        // Used is tested again when the call runs: an advert already loaded can get a second
        // Load() and then a Show() in the same frame, and must not become loaded again.
        if (!state->Used) state->Loaded = true;
    });
}

bool RewardedAdvert::IsLoaded() const { return m_state && m_state->Loaded && !m_state->Used; }

bool RewardedAdvert::CanShowAd() const { return IsLoaded() && !Adverts::s_cannotShow && !Adverts::PanelShown(); }

void RewardedAdvert::Show() {
    if (!m_state) return;
    if (!CanShowAd() || Adverts::s_failShow) {
        Deliver(m_state, &RewardedAdvertCallbacks::OnAdFailedToShow, std::string("the advert cannot be shown"));
        return;
    }
    // Both flags change at once, not with the opening event, so a second Show() in the same frame
    // fails.
    m_state->Used = true;
    m_state->Loaded = false;
    g_panel = Panel{.Advert = m_state, .SecondsLeft = Adverts::s_countdown};
    ServiceQueue::Main().Post([state = m_state] {
        // Reset() may have emptied the panel, or another advert may have taken it, since this was
        // posted; the opening event is then dropped.
        if (g_panel.Advert != state) return;
        g_panel.Opened = true;  // the countdown runs from the frame the advert opened
        auto callback = state->Callbacks.OnAdOpening;
        if (callback) callback();
    });
}

RewardedAdvertCallbacks& RewardedAdvert::Callbacks() {
    if (!m_state) m_state = std::make_shared<State>();  // an empty handle gets a detached advert
    return m_state->Callbacks;
}

void RewardedAdvert::DetachCallbacks() {
    if (m_state) m_state->Callbacks = RewardedAdvertCallbacks{};
}

void Adverts::Initialize(std::function<void()> done) { ServiceQueue::Main().Post(std::move(done)); }

bool Adverts::PanelShown() { return g_panel.Advert != nullptr; }
double Adverts::SecondsLeft() { return g_panel.SecondsLeft; }
bool Adverts::CloseButtonShown() { return g_panel.CloseShown; }

void Adverts::PressClose() {
    if (!g_panel.Advert || !g_panel.CloseShown) return;
    // Copied before the panel is cleared, since the panel may hold the last reference to the
    // advert.
    const auto advert = g_panel.Advert;
    TakePanelDown();
    Deliver(advert, &RewardedAdvertCallbacks::OnAdClosed);
}

void Adverts::Tick(double realSeconds) {
    if (!g_panel.Advert || !g_panel.Opened || g_panel.CloseShown) return;
    // With this switch the advert closes on the first tick after opening, whatever time is left.
    if (s_closeWithoutReward) {
        const auto advert = g_panel.Advert;
        TakePanelDown();
        Deliver(advert, &RewardedAdvertCallbacks::OnAdClosed);
        return;
    }
    // With 0.1 s left, a frame of 0.25 s gives 0, not -0.15, and the reward is posted in that same
    // tick. CloseShown then stops later ticks at the first line, so one showing rewards once.
    g_panel.SecondsLeft = std::max(0.0, g_panel.SecondsLeft - realSeconds);
    if (g_panel.SecondsLeft > 0) return;
    g_panel.CloseShown = true;
    Deliver(g_panel.Advert, &RewardedAdvertCallbacks::OnUserEarnedReward);
}

void Adverts::Reset() {
    TakePanelDown();
    s_failLoad = s_failShow = s_cannotShow = s_closeWithoutReward = false;
    s_countdown = kCountdownSeconds;
}

}  // namespace engine
