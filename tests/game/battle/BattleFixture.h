#pragma once
// A battle on a throw-away asset root: small test cards ("X1", "X2", ... of cost n), the power-digit
// sheets copied from the game's assets, a bare battle screen, and a scene with "Canvas", a TimeManager,
// a Main, the player and an opponent tagged "Enemy". Services are made fresh and the shared random
// source is seeded for each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "game/battle/CardManager.h"
#include "game/battle/GamePanel.h"
#include "game/battle/Main.h"
#include "game/battle/TimeManager.h"
#include "game/cards/BaseCard.h"
#include "game/combatants/Entity.h"
#include "game/combatants/Player.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/MonoManager.h"
#include "game/framework/MusicManager.h"
#include "game/framework/PoolMgr.h"
#include "game/framework/ResourceManager.h"
#include "game/rundata/GameDataMgr.h"
#include "support/AssetRoot.h"
#include "support/HeadlessWorld.h"
#include "tests/game/GameServices.h"

// A card whose kind comes from its template, so tests can make any kind at any cost.
class Card_Test_Plain : public BaseCard {};

namespace battle_test {

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct CardSpec {
    std::string name;
    int consume = 1;
    const char* kind = "atkCard";
    bool inherent = false;
    bool consumable = false;
    const char* folder = "Prefabs/Card/Normal/";
};

}  // namespace battle_test

class BattleTest : public ::testing::Test {
protected:
    BattleTest() {
        game_test::ResetServices();
        engine::Random::InitState(20261223);
        auto& data = GameDataMgr::GetInstance();
        data.SetMaxHp(80);
        data.SetInitialHp(80);
        data.SetMoney(100);
        data.ClearPlayerData();
        const std::filesystem::path real = TICKDECK_ASSET_DIR;
        for (const char* sheet : {"Beginner_Card_value", "Middle_Card_value", "Advanced_Card_value"})
            for (const char* ext : {".png", ".sheet.json"}) {
                const std::string file = std::string("Art/UI/sprites/icon_card/") + sheet + ext;
                root.Write(file, battle_test::ReadFile(real / file));
            }
        root.Write("Art/Fonts/ChangBanDianSong.font", battle_test::ReadFile(real / "Art/Fonts/ChangBanDianSong.font"));
        root.Write("UI/GameScene/GamePanel.json", R"({
          "name": "GamePanel", "rect": {},
          "components": [ { "type": "GamePanel", "HandCardArea": "#CardContainer", "readyArea": "#readyAreaParent/readyArea",
                            "readyAreaParent": "#readyAreaParent" } ],
          "children": [
            { "name": "CardContainer", "rect": {} },
            { "name": "readyAreaParent", "rect": {}, "children": [ { "name": "readyArea", "rect": {} } ] },
            { "name": "TimeSlider", "rect": {}, "components": [ { "type": "Slider" } ] },
            { "name": "textRound", "rect": {}, "components": [ { "type": "Text" } ] },
            { "name": "textCardsNum", "rect": {}, "components": [ { "type": "Text" } ] },
            { "name": "btnEnsure", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" } ] }
          ] })");
    }
    ~BattleTest() override { game_test::ResetServices(); }

    // A card template; a collection entry of `copies` when copies > 0.
    void Card(const battle_test::CardSpec& c, int copies = 1) {
        std::string json = R"({ "name": ")" + c.name + R"(", "rect": {}, "components": [ { "type": "Card_Test_Plain", "consume": )" +
                           std::to_string(c.consume) + R"(, "cardType": ")" + c.kind + R"(", "isInherent": )" +
                           (c.inherent ? "true" : "false") + R"(, "isConsumables": )" + (c.consumable ? "true" : "false") +
                           R"( } ],
          "children": [ { "name": "image", "rect": {}, "children": [
            { "name": "CardFrame", "rect": {}, "components": [ { "type": "Image" } ] },
            { "name": "PowerValue", "rect": {}, "components": [ { "type": "Image" } ],
              "children": [ { "name": "PowerOverflow", "rect": {}, "components": [ { "type": "Text" } ] } ] } ] } ] })";
        root.Write(std::string(c.folder) + c.name + ".json", json);
        if (copies > 0) GameDataMgr::GetInstance().AddCardToPlayer(c.name, copies);
    }

    // The scene of a battle; the player is a real Player, the opponent a plain combatant.
    void BuildScene(float enemyHealth = 60) {
        canvas = engine::GameObject::Create("Canvas");
        auto* playerObject = engine::GameObject::Create("Player", canvas->transform());
        playerObject->SetTag("Player");
        player = playerObject->AddComponent<Player>();
        auto* enemyObject = engine::GameObject::Create("Enemy", canvas->transform());
        enemyObject->SetTag("Enemy");
        enemy = enemyObject->AddComponent<Entity>();
        enemy->maxHealth = static_cast<int>(enemyHealth);
        enemy->SetCurHealth(enemyHealth);
        clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        main = engine::GameObject::Create("Main")->AddComponent<Main>();
        w.Step(1);
    }

    // Opens the battle and lets Main lay the hand out.
    void OpenBattle() {
        EventCenterMgr::GetInstance().EventTrigger("进入战斗");
        w.Step(1);
    }

    CardManager& deck() { return CardManager::Instance(); }

    // What a click on a hand card does during planning: queue it while the budget is not full.
    bool Queue(BaseCard* card) {
        if (!clock->planCard || clock->curPower >= clock->oneRoundLimit) return false;
        card->isSelected = true;
        card->isReady = true;
        clock->curPower += card->consume;
        deck().playerSelectedCards.push_back(card);
        EventCenterMgr::GetInstance().EventTrigger("玩家卡牌消耗");
        return true;
    }
    BaseCard* InHand(const std::string& name) {
        for (auto& card : deck().GetCards())
            if (card && card->gameObject()->name == name) return card.get();
        return nullptr;
    }
    void Confirm() { main->gamePanel->BtnConfirmClickEvent(); }

    // Records the raises of the named events, in order, as "name" or "name:card".
    void Record(const std::vector<std::string>& names) {
        auto& events = EventCenterMgr::GetInstance();
        for (const std::string& name : names) {
            auto it = events.eventDic.find(name);
            const bool carriesCard = name == "CheckSameTimeCard" || name == "PlayerUseCard" || name == "MonsterUseCard";
            if (name == "卡牌进入弃牌堆")
                events.AddEventListener<std::string>(name, &recorder_, "rec",
                                                     [this, name](const std::string& card) { seen.push_back(name + ":" + card); });
            else if (carriesCard || (it != events.eventDic.end() && it->second->Kind() == typeid(BaseCard*)))
                events.AddEventListener<BaseCard*>(name, &recorder_, "rec", [this, name](BaseCard* c) {
                    seen.push_back(name + ":" + c->cardName + "@" + std::to_string(clock ? clock->count : -1));
                });
            else
                events.AddEventListener(name, &recorder_, "rec", [this, name] { seen.push_back(name); });
        }
    }
    int CountSeen(const std::string& prefix) const {
        int n = 0;
        for (const auto& s : seen) n += s.rfind(prefix, 0) == 0;
        return n;
    }

    testing_support::HeadlessWorld w;
    AssetRoot root;
    engine::GameObject* canvas = nullptr;
    Player* player = nullptr;
    Entity* enemy = nullptr;
    TimeManager* clock = nullptr;
    Main* main = nullptr;
    std::vector<std::string> seen;

private:
    int recorder_ = 0;
};
