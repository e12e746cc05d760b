/*
 * Checks which widget a pointer press reaches and what happens when that widget is hidden, refused
 * or left before the release. Scenes are described in JSON, input is injected at canvas points,
 * and frames are run so the engine handles it before counters on the widgets are read. The canvas
 * is 1080 by 1920 with its centre at (540, 960), and a position in the JSON is an offset from that
 * centre with y growing downwards.
 */
#include "UiFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"

namespace {

// Two buttons overlapping at the canvas centre (Front drawn last), a third under a hidden panel.
constexpr const char* kButtons = R"({"name": "UiTestScene", "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Back", "components": [{"type": "UiRect", "size": [400, 200]}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "Front", "position": [100, 0, 0],
     "components": [{"type": "UiRect", "size": [400, 200]}, {"type": "Image", "sprite": "ui_button"}, {"type": "Button"}]},
    {"name": "Hidden", "active": false, "children": [
      {"name": "Over", "components": [{"type": "UiRect", "size": [1080, 1920]}, {"type": "Image"}, {"type": "Button"}]}
    ]},
    {"name": "Label", "components": [{"type": "UiRect", "size": [1080, 1920]}, {"type": "Text", "text": "통과"}]}
  ]}
]})";

}  // namespace

// Back spans x 340..740 and Front x 440..840, both y 860..1060, so (540, 960) lies in both. Label
// covers the whole canvas and comes last, so the test also shows that a bare Text does not take
// the pointer from the buttons below it.
TEST_F(UiScene, PointerGoesToTheTopMostActiveWidget) {
    Load(kButtons);
    auto& back = Get<engine::Button>("Canvas/Back");
    auto& front = Get<engine::Button>("Canvas/Front");

    Tap({540, 960});

    EXPECT_EQ(front.Clicks(), 1) << "the widget drawn last is on top";
    EXPECT_EQ(back.Clicks(), 0);
    EXPECT_EQ(Get<engine::Button>("Canvas/Hidden/Over").Clicks(), 0)
        << "an inactive parent hides and blocks its children";

    Find("Canvas/Front").SetActive(false);
    Tap({540, 960});

    EXPECT_EQ(back.Clicks(), 1) << "with the front one hidden the one below gets the pointer";

    // Over is as large as the canvas and comes after Back, so once its parent is active it lies on
    // top at this point.
    Find("Canvas/Hidden").SetActive(true);
    Tap({540, 960});

    EXPECT_EQ(back.Clicks(), 1) << "a shown panel over the button blocks it";
    EXPECT_EQ(Get<engine::Button>("Canvas/Hidden/Over").Clicks(), 1);
}

TEST_F(UiScene, ReleaseOutsideOrRefusedPressDoesNotClick) {
    Load(kButtons);
    auto& front = Get<engine::Button>("Canvas/Front");

    // The press lands on Front but the release at (100, 100) is outside it, so the first attempt
    // must not count. The x of 700 is still inside Back (up to 740), which lets the last check see
    // whether a refused press falls through.
    engine::Input::InjectPointerDown({700, 960});
    Frames(1);
    engine::Input::InjectPointerUp({100, 100});
    Frames(1);
    front.SetInteractable(false);
    Tap({700, 960});
    front.SetInteractable(true);
    Tap({700, 960});

    EXPECT_EQ(front.Clicks(), 1) << "only the last tap, inside and interactable, clicks";
    EXPECT_EQ(Get<engine::Button>("Canvas/Back").Clicks(), 0) << "a non-interactable button still blocks what is below";
}

TEST_F(UiScene, HeldButtonIsReleasedWhenItsPanelHides) {
    Load(kButtons);
    auto& front = Get<engine::Button>("Canvas/Front");
    int releases = 0;
    front.OnRelease = [&] { ++releases; };

    engine::Input::InjectPointerDown({700, 960});
    Frames(30);
    EXPECT_TRUE(front.IsHeld());
    // The frame that takes the press starts the hold at zero and the other 29 add 1/60 second
    // each, so 30 frames give 29/60.
    EXPECT_NEAR(front.HeldSeconds(), 29.0 / 60.0, 1e-6);
    // A frame runs while the button is hidden, so the hold ends there. The pointer comes up only
    // after the button is shown again, over the same spot, and must bring neither a click nor a
    // second release.
    Find("Canvas/Front").SetActive(false);
    Frames(1);
    Find("Canvas/Front").SetActive(true);
    engine::Input::InjectPointerUp({700, 960});
    Frames(1);

    EXPECT_FALSE(front.IsHeld());
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(front.Clicks(), 0) << "a press cut off by hiding never clicks";

    // The second hold starts afresh, and this time a parent is hidden rather than the button
    // itself. The counter keeps its earlier 1, hence the 2 below.
    engine::Input::InjectPointerDown({700, 960});
    Frames(1);
    Find("Canvas").SetActive(false);  // the whole panel
    Frames(1);

    EXPECT_FALSE(front.IsHeld()) << "hiding a parent releases the held button too";
    EXPECT_EQ(releases, 2);
}

TEST_F(UiScene, HeldButtonIsReleasedWhenItsCanvasIsSwitchedOff) {
    Load(kButtons);
    auto& front = Get<engine::Button>("Canvas/Front");
    int releases = 0;
    front.OnRelease = [&] { ++releases; };
    engine::Input::InjectPointerDown({700, 960});
    Frames(2);
    ASSERT_TRUE(front.IsHeld());

    Get<engine::Canvas>("Canvas").SetEnabled(false);  // hides the panel without deactivating it
    Frames(1);

    EXPECT_FALSE(front.IsHeld()) << "a hidden canvas lets go of its held button";
    EXPECT_EQ(releases, 1);
    Get<engine::Canvas>("Canvas").SetEnabled(true);
    // The pointer is still down when the canvas comes back. Letting it go now must not call the
    // listener again, since the hold has already ended.
    engine::Input::InjectPointerUp({700, 960});
    Frames(1);
    EXPECT_EQ(front.Clicks(), 0);
    EXPECT_EQ(releases, 1);
}

TEST_F(UiScene, HeldButtonIsReleasedWhenItsSceneIsLeft) {
    Load(kButtons);
    auto& front = Get<engine::Button>("Canvas/Front");
    int releases = 0;
    front.OnRelease = [&] { ++releases; };  // a hold-to-repeat listener that outlives the scene
    engine::Input::InjectPointerDown({700, 960});
    Frames(2);
    ASSERT_TRUE(front.IsHeld());

    // Other fills the whole canvas, so the old press point lies over a button in the new scene
    // too. With nothing there, a click count of 0 would prove little.
    engine::SceneManager::RegisterScene("NextScene", R"({"name": "NextScene", "objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Other", "components": [{"type": "UiRect", "size": [1080, 1920]}, {"type": "Image"}, {"type": "Button"}]}
      ]}]})");
    ASSERT_TRUE(engine::SceneManager::LoadScene("NextScene"));
    Frames(1);

    // The count is read from the test's own variable and not through front, which belongs to the
    // scene just left.
    EXPECT_EQ(releases, 1) << "the scene's end lets go of the held button";
    auto& other = Get<engine::Button>("Canvas/Other");
    engine::Input::InjectPointerUp({700, 960});
    Frames(1);
    EXPECT_EQ(other.Clicks(), 0) << "a release that began in the old scene clicks nothing in the new one";
    // A whole tap in the new scene does click, so the 0 above comes from the split press and not
    // from a button that cannot be reached.
    Tap({700, 960});
    EXPECT_EQ(other.Clicks(), 1);
}

namespace {

constexpr const char* kControls = R"({"name": "UiTestScene", "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Volume", "position": [0, -300, 0], "components": [
      {"type": "UiRect", "size": [600, 60]}, {"type": "Image", "sprite": "ui_slider_track", "imageType": "sliced"},
      {"type": "Slider", "fillRect": "Fill", "value": 0.5}], "children": [
      {"name": "Fill", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "size": [0, 0]},
                                       {"type": "Image", "sprite": "ui_slider_fill", "imageType": "sliced"}]}
    ]},
    {"name": "Switch", "position": [0, 300, 0], "components": [
      {"type": "UiRect", "size": [100, 100]}, {"type": "Image", "sprite": "ui_toggle_box"},
      {"type": "Toggle", "graphic": "Mark"}], "children": [
      {"name": "Mark", "components": [{"type": "UiRect", "size": [80, 80]}, {"type": "Image", "sprite": "ui_check"}]}
    ]}
  ]}
]})";

}  // namespace

TEST_F(UiScene, ValuesSetByCodeCallNoHandlerAndPlayerChangesDo) {
    Load(kControls);
    auto& slider = Get<engine::Slider>("Canvas/Volume");
    auto& toggle = Get<engine::Toggle>("Canvas/Switch");
    int sliderCalls = 0, toggleCalls = 0;
    slider.OnValueChanged = [&](float) { ++sliderCalls; };
    toggle.OnValueChanged = [&](bool) { ++toggleCalls; };

    // A frame follows these calls before the counts are read, so a handler called late, during the
    // update, would be caught as well.
    slider.SetValue(0.2f);
    slider.SetMaxValue(2.0f);
    toggle.SetIsOn(true);
    Frames(1);

    EXPECT_EQ(sliderCalls, 0) << "a slider set from code calls no handler";
    EXPECT_EQ(toggleCalls, 0);
    EXPECT_FLOAT_EQ(slider.Value(), 0.2f);
    EXPECT_TRUE(Find("Canvas/Switch/Mark").ActiveSelf()) << "the mark follows the state";

    // Volume is 600 wide about x 540, so its track runs from 240 to 840 and x 690 is (690 - 240) /
    // 600 = 0.75 of it. With the maximum raised to 2 above, that gives the 1.5 expected below.
    Tap({540 + 150, 960 - 300});  // three quarters along the track
    // The switch was turned on by code, so one tap turns it off and the mark must go with it.
    Tap({540, 960 + 300});

    EXPECT_EQ(sliderCalls, 1);
    EXPECT_NEAR(slider.Value(), 1.5f, 0.01f);
    EXPECT_EQ(toggleCalls, 1);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(Find("Canvas/Switch/Mark").ActiveSelf());
}
