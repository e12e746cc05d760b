#pragma once
// Platform: how the game gets a screen. The app calls one of the two starts once, after making the
// engine and before loading the first scene:
//   engine::Platform::StartWindow(game)       a resizable portrait window with mouse, touch,
//                                             keyboard and IME input; false when SDL has no window
//   engine::Platform::StartHeadless(game)     no window: frames are drawn only for screenshots
// and, headless, after the frames it wants:
//   engine::Platform::SaveScreenshot("out.png")
#include <string>

namespace engine {

class Engine;

struct WindowOptions {
    std::string Title = "벨미르 키우기";
    int Width = 0;  // pixels; 0 = fit nine sixteenths of the display's height
    int Height = 0;
};

class Platform {
public:
    static constexpr int kHeadlessWidth = 540;  // pixels: half the reference canvas
    static constexpr int kHeadlessHeight = 960;

    static bool StartWindow(Engine& engine, const WindowOptions& options = {});
    static void StartHeadless(Engine& engine, int pixelWidth = kHeadlessWidth, int pixelHeight = kHeadlessHeight);
    // Writes the current frame (drawn now if it was not); false (logged) without a renderer or
    // when the file cannot be written.
    static bool SaveScreenshot(const std::string& path);
    // The screen-quality setting: frames are drawn with this many lines (the width follows the
    // screen's shape; the window scales them up to its size). 0 draws at the screen's own size.
    static void SetResolution(int width, int lines);
};

}  // namespace engine
