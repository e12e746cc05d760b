#pragma once
// Application: what the game asks of the process: quit, frame rate, sleep time-out, running in
// the background, the screen size. The app's main loop reads these.
namespace engine {

class Application {
public:
    static void Quit() { s_quitRequested = true; }
    [[nodiscard]] static bool QuitRequested() { return s_quitRequested; }
    static void ResetQuit() { s_quitRequested = false; }

    static void SetTargetFrameRate(int fps) { s_targetFrameRate = fps; }
    [[nodiscard]] static int TargetFrameRate() { return s_targetFrameRate; }
    static constexpr int kNeverSleep = -1;
    static void SetSleepTimeout(int timeout) { s_sleepTimeout = timeout; }
    [[nodiscard]] static int SleepTimeout() { return s_sleepTimeout; }
    static void SetRunInBackground(bool run) { s_runInBackground = run; }
    [[nodiscard]] static bool RunInBackground() { return s_runInBackground; }

    static void SetScreenSize(int width, int height) {
        s_screenWidth = width;
        s_screenHeight = height;
    }
    [[nodiscard]] static int ScreenWidth() { return s_screenWidth; }
    [[nodiscard]] static int ScreenHeight() { return s_screenHeight; }

private:
    static inline bool s_quitRequested = false;
    static inline int s_targetFrameRate = 60;
    static inline int s_sleepTimeout = 0;
    static inline bool s_runInBackground = false;
    static inline int s_screenWidth = 1080;
    static inline int s_screenHeight = 1920;
};

}  // namespace engine
