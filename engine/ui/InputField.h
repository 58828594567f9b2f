#pragma once
// A one-line text entry. While it is the selected object it takes the text typed through
// engine::Input (Backspace deletes the last character, Return ends the edit); characterLimit caps
// the length in characters (0: no cap). onValueChanged reports each change, onEndEdit the text when
// the edit ends (Return, or another object selected).
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

class InputField : public Selectable {
public:
    Ref<Text> textComponent;  // shows the text
    Ref<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }
    bool isFocused() const { return focused_; }

    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    friend struct InputFieldFields;
    void Set(std::string value, bool notify);
    void Show();
    void EndEdit();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
