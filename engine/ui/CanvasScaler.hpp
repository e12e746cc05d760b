#pragma once
// CanvasScaler: how its canvas fits the screen: the reference size and the match-width-or-height
// weight (0 keeps the reference width, 1 the reference height).
#include "engine/Component.hpp"
#include "engine/render/ScreenFit.hpp"

namespace engine {

class CanvasScaler : public Component {
public:
    [[nodiscard]] float MatchWidthOrHeight() const { return m_matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { m_matchWidthOrHeight = match; }
    // The fit of the reference canvas to the current screen.
    [[nodiscard]] ScreenFit Fit() const;

    void Serialize(Fields& f) override;

private:
    float m_matchWidthOrHeight = 0.0f;
};

}  // namespace engine
