#pragma once
// A buff icon of the row that says what it is: while the pointer rests on it (a finger held on it, on
// a touch screen) its tip shows the buff's description from the catalogue, above the battle.
#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class BuffHoverTip : public engine::Behaviour,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IPointerLongPressHandler {
public:
    engine::GameObject* tip = nullptr;  // hidden until the icon is looked at
    engine::Text* tipText = nullptr;

    void OnPointerEnter(engine::PointerEventData&) override { Show(true); }
    void OnPointerExit(engine::PointerEventData&) override { Show(false); }
    void OnPointerLongPress(engine::PointerEventData&) override {}

private:
    void Show(bool on);
};
