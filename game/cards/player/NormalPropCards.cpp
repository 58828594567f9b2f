#include "game/cards/player/NormalPropCards.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT_DERIVED(Card_Normal_Prop_B_003, BaseCard, FIELD(normalBaseAtk), FIELD(buff_Thorns_Of_Retaliation_Level), FIELD(buff_Blood_Level), FIELD(sun_Level), FIELD(moon_Level), FIELD(buff_name_power), FIELD(buff_name_thorns), FIELD(buff_name_blood), FIELD(buff_name_sun), FIELD(buff_name_moon))
REGISTER_COMPONENT_DERIVED(Card_Normal_Prop_B_004, BaseCard, FIELD(normalBaseAtk), FIELD(buff_Thorns_Of_Retaliation_Level), FIELD(buff_Blood_Level), FIELD(sun_Level), FIELD(moon_Level), FIELD(buff_name_power), FIELD(buff_name_thorns), FIELD(buff_name_blood), FIELD(buff_name_sun), FIELD(buff_name_moon))

void FangStanceCard::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    isConsumables = true;
    FinishStart(E_Type_Card::propCard, E_Type_PowerUI::normal);
}

void Card_Normal_Prop_B_003::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "（固有）获得反伤荆棘1，流血99，力量1，阳状态1，打出后获得兽之獠牙（阴）";
}

void Card_Normal_Prop_B_004::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "（固有）获得反伤荆棘1，阴状态1，失去流血99，力量1，阳状态，打出后获得兽之獠牙（阳），消耗";
}
