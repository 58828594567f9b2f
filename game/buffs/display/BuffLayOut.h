#pragma once
// The buff row beside a combatant in the battle screen: one icon per buff with its number ("x3") — the
// level of a level stack, the rounds left of a round stack, the bonus of a temporary force.
//
// The row keeps its own copy of what it shows and converges on the combatant at every "更新BUFFUI",
// which every row also raises on each fixed step, so all rows in the scene stay current. Icons are
// made from "Prefabs/Buff/<buff name>" the first time a name is seen and destroyed when it goes; a
// refresh of an unchanged row only rewrites positions and numbers. What a refresh read off the
// combatant is kept, so one that reads the same again (most of them) goes straight to the layout.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class BaseBuff;
class Entity;

class BuffLayOut : public engine::Behaviour {
public:
    static constexpr const char* IconTemplateFolder = "Prefabs/Buff/";

    int rowMaxNum = 5;     // icons per row, at least 1
    float rowSpace = 100;  // rows go downwards
    float colSpace = 200;
    engine::Ref<Entity> entity;  // the combatant shown; nothing happens while it is unset or gone
    engine::Vector2 startPos{0, 0};
    std::vector<engine::Ref<engine::RectTransform>> buffes;  // the icons, in creation order
    std::map<std::string, int> buffDic;                      // the number shown per buff name
    engine::GameObject* tempObj = nullptr;                   // the icon being made or removed

    // Converges the row on the combatant: drops spent level stacks from the combatant itself, removes
    // the icons of names it no longer has, makes icons for new names, then lays the row out.
    void UpdateUI();

    // Count a name up or down by one on the row alone, without the combatant.
    void AddBuff(const std::string& buffName);
    void RemoveBuff(const std::string& buffName);

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // The converge itself, for a combatant that does not read as seen.
    void Converge(Entity& target);
    void ShowLevelStack(const std::string& name, int level);
    // The behaviour shown, or null when the combatant holds none for the name.
    BaseBuff* ShowRoundStack(Entity& target, const std::string& name);
    // A new icon from the name's template under the row, named after the buff; the sprite at spritePath
    // replaces the template's own when it loads. Null (with a warning) when the template is missing.
    engine::RectTransform* CreateIcon(const std::string& name, const std::string& spritePath);
    void DestroyLastIcon(const std::string& name);
    void LayOut();
    void LayOutClosingGaps();
    // The icon's label reads its name's count.
    void Label(engine::RectTransform& icon);
    // Whether the combatant's buffs read as the last converge read them (the stamp they were last
    // found so under is kept).
    bool SameAsSeen(const Entity& target);

    struct Seen {
        std::string name;
        int level = 0;
    };
    std::vector<Seen> seen_;  // in the combatant's order
    // The round stacks among them, in the same order, so a refresh checks only those.
    struct SeenRound {
        size_t at = 0;                    // its place in seen_
        engine::Ref<BaseBuff> behaviour;  // its behaviour as the converge found it, if any
        int count = 0;                    // its shown count then
    };
    std::vector<SeenRound> seenRounds_;
    // The combatant they were read off; none before the first converge and after a count by hand.
    engine::Ref<Entity> seenOf_;
    std::uint64_t seenStamp_ = 0;  // the stamp of its table when its names and levels last read as seen_
    // The labels hold the row's counts: nothing the row shows changed since they were written (the
    // row is the only writer of its icons' labels). A converge, a count by hand, an icon made or gone
    // clears it.
    bool labelled_ = false;
    bool listening_ = false;
};
