#pragma once
// AdvertPanel: draws the full-screen local advert while one is shown (a dimmed screen, the advert
// card, the seconds left as a digit over a bar counting them down, the close button once the
// countdown has ended) and presses the close button when the pointer goes down on it.
#include "engine/Math.hpp"

namespace engine {

class AdvertPanel {
public:
    static constexpr int kSortingOrder = 30000;  // over every game panel

    // Canvas coordinates of the close button.
    [[nodiscard]] static Rect CloseButton();
    static void Draw();
    static void HandleInput();
};

}  // namespace engine
