/*
 * Edits a string from the typed input of each frame while focused, and mirrors it into a label and
 * a placeholder. Typing and the public setters both go through Set, which caps, compares, stores,
 * shows and then notifies. Selection turns focus on; deselection, disabling, losing
 * interactability and Return turn it off through EndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Input.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct InputFieldFields {
    static std::string& text(InputField* f) { return f->text_; }
};

REGISTER_COMPONENT_DERIVED(InputField, Selectable, FIELD(textComponent), FIELD(placeholder), FIELD(characterLimit),
                           detail::MakeFieldSpec("text", [](InputField* f) -> std::string& { return InputFieldFields::text(f); }))

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Counts lead bytes, so a two-byte character such as "é" adds one.
size_t CountCharacters(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}

// The first `limit` characters (whole UTF-8 sequences).
std::string Truncate(const std::string& s, size_t limit) {
    // The cut falls on the lead byte of the first character too many: "aéb" with limit 2 returns
    // its first three bytes, "aé".
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(s[i])) continue;
        if (count == limit) return s.substr(0, i);
        ++count;
    }
    return s;
}

void PopCharacter(std::string& s) {
    while (!s.empty()) {
        bool lead = !IsContinuation(s.back());
        s.pop_back();
        if (lead) return;
    }
}

}  // namespace

void InputField::Awake() {
    Selectable::Awake();
    // Trimmed directly rather than through Set, which would return before Show when the loaded
    // text already fits.
    if (characterLimit > 0) text_ = Truncate(text_, static_cast<size_t>(characterLimit));
    Show();
}

void InputField::OnDisable() {
    if (focused_) EndEdit();
    Selectable::OnDisable();
}

void InputField::Set(std::string value, bool notify) {
    if (characterLimit > 0) value = Truncate(value, static_cast<size_t>(characterLimit));
    if (value == text_) return;
    text_ = std::move(value);
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
    if (Text* label = textComponent.get()) label->text = text_;
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::OnSelect(PointerEventData& eventData) {
    Selectable::OnSelect(eventData);
    if (IsInteractable()) focused_ = true;
}

void InputField::OnDeselect(PointerEventData& eventData) {
    Selectable::OnDeselect(eventData);
    if (focused_) EndEdit();
}

// Focus is cleared before the listeners run, so a deselection that follows finds no edit left to
// end.
void InputField::EndEdit() {
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) {
        EndEdit();
        return;
    }
    std::string edited = text_;
    if (Input::GetKeyDown(KeyCode::Backspace)) PopCharacter(edited);
    for (char c : Input::inputString) {
        if (static_cast<unsigned char>(c) < 0x20) continue;  // control characters come as keys
        // Continuation bytes skip the limit so that an accepted character is completed: with limit
        // 3 and "ab", the lead byte of "é" enters at count 2 and its second byte at count 3.
        if (!IsContinuation(c) && characterLimit > 0 && CountCharacters(edited) >= static_cast<size_t>(characterLimit))
            break;
        edited.push_back(c);
    }
    // The frame's edits are gathered in a copy, so they give at most one notification, and Return
    // below reports text typed in the same frame.
    Set(std::move(edited), true);
    if (Input::GetKeyDown(KeyCode::Return)) {
        EndEdit();
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
}

}  // namespace engine
