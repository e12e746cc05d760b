/*
 * Covers the two widgets that keep state between frames: a text field that takes typed characters
 * while it has the focus, and a list that scrolls and clips its rows. Text, erase and wheel input
 * is queued for the next frame, so each step is followed by a frame before its result is read. The
 * scroll checks rest on the row layout, so changing a size in the JSON changes the expected
 * numbers.
 */
#include "UiFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/ScrollList.hpp"
#include "engine/ui/Text.hpp"

namespace {

constexpr const char* kField = R"({"name": "UiTestScene", "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Nickname", "components": [{"type": "UiRect", "size": [600, 100]}, {"type": "Image", "sprite": "ui_field"},
      {"type": "InputField", "characterLimit": 4, "textComponent": "Typed", "placeholder": "Hint"}], "children": [
      {"name": "Typed", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                                        {"type": "Text"}]},
      {"name": "Hint", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                                       {"type": "Text", "text": "닉네임"}]}
    ]}
  ]}
]})";

}  // namespace

// The field covers x 240..840 and y 910..1010, so a tap at the centre focuses it and one at (100,
// 100) lands outside.
TEST_F(UiScene, InputFieldTypesKoreanUpToItsLimitAndErasesWholeCharacters) {
    Load(kField);
    auto& field = Get<engine::InputField>("Canvas/Nickname");

    engine::Input::InjectText("벨미");
    Frames(1);
    EXPECT_TRUE(field.GetText().empty()) << "typing reaches only a focused field";

    Tap({540, 960});
    EXPECT_TRUE(field.IsFocused());
    EXPECT_FALSE(Find("Canvas/Nickname/Hint").ActiveSelf()) << "the hint hides while editing";
    // Six characters arrive and four fit. The three syllables take 3 bytes each in UTF-8 and the
    // bracket 1, so the kept text is 10 bytes long; a limit of 4 bytes would have cut into the
    // second syllable. The bracket also shows that markup is stored as typed.
    engine::Input::InjectText("벨미르<b>");
    Frames(1);
    EXPECT_EQ(field.GetText(), "벨미르<") << "the limit counts characters, not bytes";
    // One request erases one character, so it is set again before the second frame. The first
    // removes the one-byte bracket, the second a three-byte syllable.
    engine::Input::Next().Erase = true;
    Frames(1);
    EXPECT_EQ(field.GetText(), "벨미르");
    engine::Input::Next().Erase = true;
    Frames(1);
    EXPECT_EQ(field.GetText(), "벨미") << "erasing removes a whole Hangul syllable";

    Tap({100, 100});
    EXPECT_FALSE(field.IsFocused()) << "a press elsewhere ends the editing";
    // The hint needs both conditions to return: the field is no longer edited and its text is
    // empty.
    field.Clear();
    Frames(1);
    EXPECT_TRUE(field.GetText().empty());
    EXPECT_TRUE(Find("Canvas/Nickname/Hint").ActiveSelf());
}

TEST_F(UiScene, InputFieldStopsEditingWhenItsCanvasIsSwitchedOff) {
    Load(kField);
    auto& field = Get<engine::InputField>("Canvas/Nickname");
    Tap({540, 960});
    ASSERT_TRUE(field.IsFocused());

    // A frame runs with the canvas off before any text arrives, so the field has had its chance to
    // give up the focus. The object itself stays active, so a check of the active state alone
    // would miss this case.
    Get<engine::Canvas>("Canvas").SetEnabled(false);  // the panel hides by its canvas alone
    Frames(1);
    engine::Input::InjectText("벨");
    Frames(1);

    EXPECT_FALSE(field.IsFocused()) << "a field nobody sees takes no keys (and no back key)";
    EXPECT_TRUE(field.GetText().empty());
}

namespace {

// A list 400 high showing rows 150 high (with 10 between) stacked from one row shape.
constexpr const char* kList = R"({"name": "UiTestScene", "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "List", "components": [{"type": "UiRect", "size": [600, 400]}, {"type": "Image"},
      {"type": "ScrollList", "content": "Rows", "stackChildren": true, "spacing": 10, "inertia": false}], "children": [
      {"name": "Rows", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                        "size": [0, 0]}], "children": [
        {"name": "Row0", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 0], "size": [0, 150]}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "Row1", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 0], "size": [0, 150]}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "Row2", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 0], "size": [0, 150]}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "Row3", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 0], "size": [0, 150]}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "Row4", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 0], "size": [0, 150]}, {"type": "Image"}, {"type": "Button"}]}
      ]}
    ]},
    {"name": "Below", "position": [0, 300, 0], "components": [{"type": "UiRect", "size": [600, 100]}, {"type": "Image"}, {"type": "Button"}]}
  ]}
]})";

}  // namespace

TEST_F(UiScene, ScrollListDragsWheelsAndClipsItsRows) {
    Load(kList);
    auto& list = Get<engine::ScrollList>("Canvas/List");
    // The list spans canvas y 760..1160; rows are 790 high in all, so it scrolls 390.
    EXPECT_FLOAT_EQ(list.MaxScroll(), 390.0f);

    Tap({540, 1215});  // row 2 lies at 1080..1230: the part below 1160 is clipped; Below starts at 1210
    EXPECT_EQ(Get<engine::Button>("Canvas/List/Rows/Row2").Clicks(), 0) << "a row outside the list's box is not hit";
    EXPECT_EQ(Get<engine::Button>("Canvas/Below").Clicks(), 1)
        << "what the list clips lets the widget below be pressed";

    // The press is on row 2, at 1080..1230. After 200 of scrolling that row lies at 880..1030, so
    // the release at 900 is on it as well; the missing click is therefore due to the drag and not
    // to a release elsewhere. Inertia is off in the scene, so the offset stays at exactly the
    // distance dragged, 1100 - 900.
    engine::Input::InjectPointerDown({540, 1100});
    Frames(1);
    engine::Input::InjectPointerMove({540, 900});
    Frames(1);
    engine::Input::InjectPointerUp({540, 900});
    Frames(1);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 200.0f) << "dragging up moves the content with the pointer";
    EXPECT_EQ(Get<engine::Button>("Canvas/List/Rows/Row2").Clicks(), 0) << "a press that became a drag does not click";

    // A negative wheel value scrolls towards the end of the list. From 200 only 190 is left, and
    // the ten steps would go past that, so the offset stops at the maximum.
    engine::Input::Next().Wheel = -10;
    Frames(1);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 390.0f) << "the wheel scrolls, kept within the content";

    Tap({540, 1100});  // content y 1100 - 760 + 390 = 730: row 4 (640..790)
    EXPECT_EQ(Get<engine::Button>("Canvas/List/Rows/Row4").Clicks(), 1);
}
