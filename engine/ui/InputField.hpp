#pragma once
// InputField: a one-line text the player types, with the platform's IME (Korean) while it has the
// focus. A press on it takes the focus; a press elsewhere, Return, or hiding it ends the editing.
// Typed text is shown as plain text (tags are not interpreted). Scene settings: "text",
// "characterLimit" (characters, 0 = none), "textComponent" (a Text), "placeholder" (shown while
// empty and not editing), "onEndEdit" (an action), "interactable", "targetGraphic".
#include "engine/ActionRef.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Selectable.hpp"

#include <functional>
#include <string>

namespace engine {

class Text;

class InputField : public Selectable {
public:
    ~InputField() override;
    std::function<void(const std::string&)> OnValueChanged;
    std::function<void(const std::string&)> OnEndEdit;

    [[nodiscard]] const std::string& GetText() const { return m_text; }
    void SetText(std::string text);  // cut to the character limit; runs no handler
    void Clear() { SetText({}); }
    [[nodiscard]] int CharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    [[nodiscard]] bool IsFocused() const { return s_focused == this; }

    // The field being edited, if any (the window back end starts and stops text input by it).
    [[nodiscard]] static InputField* Focused() { return s_focused; }
    // Text the IME is still composing, shown after the typed text.
    static void SetComposition(std::string composing);
    // Ends the editing of the focused field (Return, a press elsewhere).
    static void EndEditing();

    void Focus();
    void OnPointerDown(const PointerEvent& e) override;
    void Serialize(Fields& f) override;

protected:
    void OnEnable() override;
    void OnUpdate(float dt) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Type(const std::string& typed);
    void Erase();
    void Show();

    std::string m_text;
    int m_characterLimit = 0;
    Ref<Text> m_textComponent;
    Ref<GameObject> m_placeholder;
    ActionRef m_onEndEdit;

    static inline InputField* s_focused = nullptr;
    static inline std::string s_composition;
};

}  // namespace engine
