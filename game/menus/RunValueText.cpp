/*
 * Turns one of the run's numbers into decimal text and keeps a label up to date by reading the run
 * data again every frame.
 */
#include "game/menus/RunValueText.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/rundata/GameDataMgr.h"

REGISTER_ENUM(RunValue, MaxHp, Hp, Money, Level)
REGISTER_COMPONENT(RunValueText, FIELD(value))

std::string RunValueString(RunValue value) {
    const GameDataMgr& data = GameDataMgr::GetInstance();
    switch (value) {
        case RunValue::MaxHp: return std::to_string(data.GetMaxHp());
        case RunValue::Hp: return std::to_string(data.GetInitialHp());
        case RunValue::Money: return std::to_string(data.GetMoney());
        case RunValue::Level: return std::to_string(data.GetLevel());
    }
    // A value outside the four enumerators gives empty text.
    return {};
}

void RunValueText::Update() {
    auto* label = GetComponent<engine::Text>();
    if (!label) return;
    std::string shown = RunValueString(value);
    // The label is written only when its text would change.
    if (label->text != shown) label->text = std::move(shown);
}
