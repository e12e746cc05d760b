/*
 * Checks that a shown advert takes pointer presses before the scene's widgets do, by tapping over
 * a button that fills the canvas and counting its clicks.
 */
#include "UiFixture.hpp"

#include "engine/services/RewardedAdvert.hpp"
#include "engine/services/ServicesSystem.hpp"
#include "engine/ui/Button.hpp"

namespace {

constexpr const char* kFullScreenButton = R"({"name": "UiTestScene", "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Under", "components": [{"type": "UiRect", "size": [1080, 1920]}, {"type": "Image"}, {"type": "Button"}]}
  ]}
]})";

// A shown advert is on top of every widget: presses on it never reach the game underneath.
TEST_F(UiScene, ShownAdvertTakesThePointerFromTheWidgetsUnderIt) {
    engine::ServicesSystem::Install(*m_engine);
    engine::Adverts::Reset();
    Load(kFullScreenButton);
    auto& under = Get<engine::Button>("Canvas/Under");
    engine::RewardedAdvert advert(engine::Adverts::AdvertUnitId());
    advert.Load();
    Frames(2);
    advert.Show();
    Frames(2);
    ASSERT_TRUE(engine::Adverts::PanelShown());

    // The button is 1080 by 1920, so this tap is at its centre and the next one near its upper
    // right corner; without the advert, both would be over it.
    Tap({540, 960});
    Tap({980, 120});

    EXPECT_EQ(under.Clicks(), 0) << "no press passes through the advert";
    engine::Adverts::Reset();
}

}  // namespace
