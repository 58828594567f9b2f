#pragma once
// Monsters on a throw-away asset root, on top of the battle fixture: monster templates with card
// groups, monster cards, and a battle whose screen carries the room's spawner and the monster's queue
// container. The monsters' cards are the starter attack and defence classes: the dispatch finds an
// effect by card class, so any registered class can stand in for a monster's own card.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/HandleDuelManager.h"
#include "game/combatants/Monster.h"
#include "game/map/MapEncounterData.h"
#include "game/map/MonsterGenerateMgr.h"

namespace monster_test {

struct MonsterSpec {
    std::string name;
    std::vector<std::vector<std::string>> groups;  // card template names per group
    int minValue = 30;
    int maxValue = 31;
    bool isRandom = false;
    float cardAlpha = 1;
    float cardScale = 1;
};

}  // namespace monster_test

class MonsterTest : public BattleTest {
protected:
    MonsterTest() { MapEncounterData::Current = &encounter; }
    ~MonsterTest() override { MapEncounterData::Current = nullptr; }

    // A card template of a registered card class, in `folder`.
    void CardOfClass(const std::string& name, const char* type, int consume, const std::string& folder = "Prefabs/Card/Monster/") {
        root.Write(folder + name + ".json",
                   R"({ "name": ")" + name + R"(", "rect": {}, "components": [ { "type": ")" + type + R"(", "consume": )" +
                       std::to_string(consume) + R"( } ],
          "children": [ { "name": "image", "rect": {}, "children": [
            { "name": "PowerValue", "rect": {}, "components": [ { "type": "Image" } ] } ] } ] })");
    }
    // Monster cards: "Atk" strikes for 5, "Skill" shields 3 (6 when aimed).
    void MonsterAtk(const std::string& name, int consume) { CardOfClass(name, "Card_Normal_Atk_A_001", consume); }
    void MonsterSkill(const std::string& name, int consume) { CardOfClass(name, "Card_Normal_Skill_A_002", consume); }
    // The player's copies of the same classes, `copies` of them in the collection.
    void PlayerCard(const std::string& name, const char* type, int consume, int copies) {
        CardOfClass(name, type, consume, "Prefabs/Card/Normal/");
        GameDataMgr::GetInstance().AddCardToPlayer(name, copies);
    }

    void MonsterTemplate(const monster_test::MonsterSpec& m) {
        std::string groups;
        for (const auto& group : m.groups) {
            std::string cards;
            for (const auto& card : group) cards += (cards.empty() ? "\"@Prefabs/Card/Monster/" : ", \"@Prefabs/Card/Monster/") + card + "\"";
            groups += (groups.empty() ? "" : ", ") + std::string(R"({ "cards": [)") + cards + "] }";
        }
        root.Write("Prefabs/Monster/" + m.name + ".json",
                   R"({ "name": ")" + m.name + R"(", "tag": "Enemy", "rect": {},
          "components": [ { "type": "Monster", "minValue": )" + std::to_string(m.minValue) +
                       R"(, "maxValue": )" + std::to_string(m.maxValue) + R"(, "isRandom": )" + (m.isRandom ? "true" : "false") +
                       R"(, "cardAlpha": )" + std::to_string(m.cardAlpha) + R"(, "cardScale": )" + std::to_string(m.cardScale) +
                       R"(, "cardGroups": [)" + groups + R"(] }, { "type": "Animator" } ],
          "children": [ { "name": "HealthBar", "rect": {}, "components": [ { "type": "Slider" } ] } ] })");
    }
    static std::shared_ptr<engine::Template> MonsterTpl(const std::string& name) {
        return engine::Resources::Load<engine::Template>("Prefabs/Monster/" + name);
    }

    // A monster on its own, next to a queue container, started.
    Monster* Spawn(const std::string& name) {
        if (!engine::GameObject::Find("EnemyReadyContainer")) container = engine::GameObject::Create("EnemyReadyContainer");
        engine::GameObject* obj = engine::Instantiate(MonsterTpl(name));
        w.Step(1);
        return obj ? obj->GetComponent<Monster>() : nullptr;
    }

    // The battle: the scene of Canvas, player, round clock, controller and clash judge; the screen
    // carries the spawner, which reads `encounter`. Opening it is left to the test (Open()).
    void BuildMonsterBattle() {
        root.Write("UI/GameScene/GamePanel.json", R"({
          "name": "GamePanel", "rect": {},
          "components": [ { "type": "GamePanel", "HandCardArea": "#CardContainer", "readyArea": "#readyAreaParent/readyArea",
                            "readyAreaParent": "#readyAreaParent" },
                          { "type": "MonsterGenerateMgr", "monsterGeneratePoint": "#MonsterPoint" } ],
          "children": [
            { "name": "CardContainer", "rect": {} },
            { "name": "readyAreaParent", "rect": {}, "children": [ { "name": "readyArea", "rect": {} } ] },
            { "name": "MonsterPoint", "rect": {} },
            { "name": "EnemyReadyContainer", "rect": {} },
            { "name": "btnEnsure", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" } ] }
          ] })");
        canvas = engine::GameObject::Create("Canvas");
        auto* playerObject = engine::GameObject::Create("Player", canvas->transform());
        playerObject->SetTag("Player");
        player = playerObject->AddComponent<Player>();
        clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        main = engine::GameObject::Create("Main")->AddComponent<Main>();
        duel = engine::GameObject::Create("HandleDuelManager")->AddComponent<HandleDuelManager>();
        w.Step(1);
    }
    // A common room whose only group lists these 1-based positions of `enemies`.
    void CommonRoom(std::vector<std::string> monsterNames, std::vector<int> enemyIndex) {
        for (const auto& name : monsterNames) encounter.enemies.push_back(MonsterTpl(name));
        encounter.commonData = {CommonData{1, std::move(enemyIndex), 0}};
        encounter.monsters = {"1"};
        encounter.CurrentMonsterIndex = 0;
        encounter.isCommonOrHard = 0;
    }
    // Opens the battle: the hand is laid out, the first monster fills the frame after, and its cards
    // start (their countdown becomes their cost) the frame after that, before anyone can confirm.
    void Open() {
        OpenBattle();
        w.Step(2);
    }
    Monster* Active() const {
        engine::GameObject* obj = engine::GameObject::FindWithTag("Enemy");
        return obj ? obj->GetComponent<Monster>() : nullptr;
    }
    std::vector<std::string> QueueNames(const Monster* m) const {
        std::vector<std::string> names;
        for (const auto& card : m->ownedCard) names.push_back(card ? card->name : "(gone)");
        return names;
    }

    MapEncounterData encounter;
    engine::GameObject* container = nullptr;
    HandleDuelManager* duel = nullptr;
};
