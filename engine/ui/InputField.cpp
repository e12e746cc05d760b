/*
 * Edits one line of text at its end and shows it through a Text component. The focused field and
 * the IME's unfinished text are static, so at most one field is edited at a time and taking the
 * focus first ends the editing of the previous one. While focused, OnUpdate applies the frame's
 * input to m_text, and Show rebuilds the visible string from the text, the composition and the
 * caret.
 */
#include "engine/ui/InputField.hpp"

#include "engine/ComponentRegistry.hpp"
#include "engine/Engine.hpp"
#include "engine/Fields.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"

#include <cmath>

namespace engine {

VELMIRE_COMPONENT(InputField)

namespace {

constexpr double kCaretPeriod = 1.0;  // s, one blink

// In UTF-8 the bytes after a character's first have the form 10xxxxxx; skipping them lets the code
// count characters instead of bytes.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The first `limit` characters of s.
std::string FirstCharacters(const std::string& s, int limit) {
    // The cut falls on the first byte of the character after the limit, so no character is split.
    // With limit 2, "añb" is cut at byte 3, before the b.
    int seen = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if (!IsContinuation(static_cast<unsigned char>(s[i])) && seen++ == limit) return s.substr(0, i);
    return s;
}

// Whether the canvas that draws the field is switched on (a panel may hide by its canvas alone).
bool OnShownCanvas(const GameObject& object) {
    // The nearest canvas, starting at the object itself, decides; with no canvas at all the field
    // counts as shown.
    for (const GameObject* o = &object; o != nullptr; o = o->Parent())
        if (const auto* canvas = o->GetComponent<Canvas>()) return canvas->IsActiveAndEnabled();
    return true;
}

}  // namespace

void InputField::SetText(std::string text) {
    m_text = m_characterLimit > 0 ? FirstCharacters(text, m_characterLimit) : std::move(text);
    Show();
}

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = std::max(0, limit);
    // Setting the text again cuts it to the new limit and redraws it.
    SetText(m_text);
}

void InputField::SetComposition(std::string composing) {
    s_composition = std::move(composing);
    if (s_focused != nullptr) s_focused->Show();
}

void InputField::EndEditing() {
    InputField* field = s_focused;
    if (field == nullptr) return;
    // The focus is given up before Show and the handlers run: Show then leaves out the caret, and
    // a handler may focus another field without that being undone here.
    s_focused = nullptr;
    s_composition.clear();
    field->Show();
    if (field->OnEndEdit) field->OnEndEdit(field->m_text);
    if (!field->m_onEndEdit.Empty()) field->m_onEndEdit.Invoke();
}

void InputField::Focus() {
    if (!CanUse() || s_focused == this) return;
    // Handlers of the previous field run here, before this one becomes the focused field.
    EndEditing();
    s_focused = this;
    s_composition.clear();
    Show();
}

void InputField::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    Focus();
}

void InputField::OnUpdate(float) {
    if (!IsFocused()) return;
    if (!OnShownCanvas(GetGameObject())) {
        EndEditing();  // a field nobody sees takes no keys
        return;
    }
    const InputState& input = Input::Current();
    // When one frame brings both, the old text loses its last character before the new text is
    // added.
    if (input.Erase) Erase();
    if (!input.Text.empty()) Type(input.Text);
    Show();  // the caret blinks
}

void InputField::Type(const std::string& typed) {
    std::string clean;
    for (char c : typed)
        if (c != '\n' && c != '\r' && c != '\t') clean += c;
    std::string next = m_text + clean;
    if (m_characterLimit > 0) next = FirstCharacters(next, m_characterLimit);
    // At the limit further typing changes nothing, so OnValueChanged does not run.
    if (next == m_text) return;
    m_text = std::move(next);
    if (OnValueChanged) OnValueChanged(m_text);
}

void InputField::Erase() {
    if (m_text.empty()) return;
    // Walks back to the first byte of the last character, so a Korean syllable of three bytes goes
    // as a whole.
    size_t end = m_text.size() - 1;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(m_text[end]))) --end;
    m_text.erase(end);
    if (OnValueChanged) OnValueChanged(m_text);
}

void InputField::Show() {
    const bool editing = IsFocused();
    if (GameObject* placeholder = m_placeholder.Get()) placeholder->SetActive(m_text.empty() && !editing);
    Text* text = m_textComponent.Get();
    if (text == nullptr) return;
    text->SetRichText(false);
    std::string shown = m_text;
    if (editing) {
        shown += s_composition;
        // The caret shows in the first half of each period: at 2.3 s the remainder is 0.3, so it
        // is visible. Without an engine the time is 0 and it stays on.
        const double now = Engine::Exists() ? Engine::Current().Realtime() : 0.0;
        if (std::fmod(now, kCaretPeriod) < kCaretPeriod * 0.5) shown += "|";
    }
    text->SetText(std::move(shown));
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (IsFocused()) EndEditing();
}

// Keeps s_focused from pointing at a field that is gone. If OnDestroy has already run, the second
// call finds no press and no focus to clear.
InputField::~InputField() {
    OnDestroy();
}

void InputField::OnDestroy() {
    Selectable::OnDestroy();
    // Unlike EndEditing, this drops the focus without running the end-edit handlers or touching
    // the text component.
    if (IsFocused()) {
        s_focused = nullptr;
        s_composition.clear();
    }
}

void InputField::Serialize(Fields& f) {
    Selectable::Serialize(f);
    f("text", m_text);
    f("characterLimit", m_characterLimit);
    f("textComponent", m_textComponent);
    f("placeholder", m_placeholder);
    f("onEndEdit", m_onEndEdit);
}

}  // namespace engine
