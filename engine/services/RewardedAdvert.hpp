#pragma once
// RewardedAdvert: the rewarded-video advert service on a desktop. An advert is made for an advert
// unit id, loaded, then shown as a full-screen local panel with a countdown; the close button
// appears when the countdown ends. Every callback reaches the game on the main thread at a later
// frame than the call that caused it, so callbacks attached right after Show() still hear its
// events; an event of an advert with nothing attached is dropped. Test switches make loading or
// showing fail, can-show false, the player close without a reward, and shorten the countdown.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Attached by assigning, detached by assigning nullptr (or DetachCallbacks()).
struct RewardedAdvertCallbacks {
    std::function<void(const std::string& error)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void(const std::string& error)> OnAdFailedToShow;
    std::function<void()> OnUserEarnedReward;
    std::function<void()> OnAdClosed;
};

// A handle: copies are the same advert, which lives while a copy or the screen holds it.
class RewardedAdvert {
public:
    RewardedAdvert() = default;
    explicit RewardedAdvert(std::string_view adUnitId);

    [[nodiscard]] bool Valid() const { return m_state != nullptr; }
    [[nodiscard]] const std::string& AdUnitId() const;
    // Loads with a default request; IsLoaded() turns true, or OnAdFailedToLoad comes, a frame later.
    void Load();
    [[nodiscard]] bool IsLoaded() const;
    [[nodiscard]] bool CanShowAd() const;
    // Puts up the advert panel, or reports OnAdFailedToShow; an advert shows once.
    void Show();

    [[nodiscard]] RewardedAdvertCallbacks& Callbacks();
    void DetachCallbacks();

    struct State;

private:
    friend class Adverts;
    std::shared_ptr<State> m_state;
};

// The service: initialisation, settings, the panel on screen and the test switches.
class Adverts {
public:
    static constexpr double kCountdownSeconds = 5.0;

    // done runs on the main thread a frame later.
    static void Initialize(std::function<void()> done);
    static void SetAdvertUnitId(std::string id) { s_unitId = std::move(id); }
    [[nodiscard]] static const std::string& AdvertUnitId() { return s_unitId; }

    // The panel, for its drawing and its close button.
    [[nodiscard]] static bool PanelShown();
    [[nodiscard]] static double SecondsLeft();
    [[nodiscard]] static bool CloseButtonShown();
    [[nodiscard]] static double CountdownSeconds() { return s_countdown; }
    // The close button: closes the panel once the countdown has ended.
    static void PressClose();
    // Counts the panel down by real seconds; the engine calls it once a frame.
    static void Tick(double realSeconds);

    static void SetFailLoad(bool fail) { s_failLoad = fail; }
    static void SetFailShow(bool fail) { s_failShow = fail; }
    static void SetCannotShow(bool cannot) { s_cannotShow = cannot; }
    static void SetCloseWithoutReward(bool close) { s_closeWithoutReward = close; }
    static void SetCountdown(double seconds) { s_countdown = seconds; }
    // Takes the panel down without events and restores every switch (between tests).
    static void Reset();

private:
    friend class RewardedAdvert;
    static inline std::string s_unitId;
    static inline bool s_failLoad = false;
    static inline bool s_failShow = false;
    static inline bool s_cannotShow = false;
    static inline bool s_closeWithoutReward = false;
    static inline double s_countdown = kCountdownSeconds;
};

}  // namespace engine
