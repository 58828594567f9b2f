#include "game/buffs/display/BuffLayOut.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <iterator>

#include "engine/core/Debug.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/buffs/BaseBuff.h"
#include "game/buffs/BuffBehaviours.h"
#include "game/buffs/E_Type_Buff.h"
#include "game/buffs/display/BuffUI.h"
#include "game/combatants/Entity.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/framework/ResourceManager.h"

REGISTER_COMPONENT(BuffLayOut, FIELD(rowMaxNum), FIELD(rowSpace), FIELD(colSpace), FIELD(entity), FIELD(startPos))

namespace {

constexpr const char* kRefreshEvent = EventName::UpdateBuffUI;
constexpr const char* kRowSpriteFolder = "Art/UI/sprites/icon_buff/icon_";
// The older icon folder that the row's own counting still names.
constexpr const char* kCountedSpriteFolder = "Art/UI/Icon/icon_buff/icon_";

}  // namespace

void BuffLayOut::Start() {
    EventCenterMgr::GetInstance().AddEventListener(kRefreshEvent, this, &BuffLayOut::UpdateUI);
    listening_ = true;
}

void BuffLayOut::FixedUpdate() { EventCenterMgr::GetInstance().EventTrigger(kRefreshEvent); }

void BuffLayOut::OnDestroy() {
    if (listening_) EventCenterMgr::GetInstance().RemoveEventListener(kRefreshEvent, this, &BuffLayOut::UpdateUI);
    listening_ = false;
}

void BuffLayOut::UpdateUI() {
    Entity* target = entity.get();
    if (!target) return;
    // What was seen holds no level at 0 or below, so a combatant that reads the same has none to drop.
    if (!SameAsSeen(*target)) Converge(*target);
    LayOut();
}

void BuffLayOut::Converge(Entity& target) {
    // Level stacks that an add left at 0 or below end here, on the combatant itself.
    target.buffDic.RemoveIf([](const std::string& name, int level) {
        if (level > 0) return false;
        engine::Debug::Log("清理了值为0的buff: " + name);
        return true;
    });
    // Dropping a spent stack may bring the combatant back to what was seen.
    if (SameAsSeen(target)) return;
    // Taken before the icons are made, so a change to the table while they are cannot hide behind it.
    const std::uint64_t stamp = target.buffDic.stamp();
    for (auto it = buffDic.begin(); it != buffDic.end();) {
        if (!target.HasBuff(it->first)) {
            DestroyLastIcon(it->first);
            it = buffDic.erase(it);
        } else {
            ++it;
        }
    }
    // Each stack is shown and what it read is kept for the refreshes to come.
    seen_.clear();
    seenRounds_.clear();
    for (const auto& [name, level] : target.buffDic) {
        seen_.push_back({name, level});
        const auto category = E_Type_Buff::TryGetBuffCategory(name);
        if (!category) continue;  // names outside the stack rules never reach a combatant
        if (*category == BuffCategory::ValueLevel) {
            ShowLevelStack(name, level);
            continue;
        }
        SeenRound& round = seenRounds_.emplace_back();
        round.at = seen_.size() - 1;
        if (BaseBuff* behaviour = ShowRoundStack(target, name)) {
            round.behaviour = behaviour;
            round.count = behaviour->shownCount();
        }
    }
    seenOf_ = &target;
    seenStamp_ = stamp;
    labelled_ = false;
}

// The same combatant with the same names in the same order at the same levels, and each round stack
// still shown by the same live behaviour with the same count (the first one the combatant holds stays
// the first while it lives: behaviours join at the end). A round stack that had no behaviour is looked
// for again. The names and levels are read again only when the combatant's table has a new stamp.
bool BuffLayOut::SameAsSeen(const Entity& target) {
    if (seenOf_.get() != &target) return false;
    if (const std::uint64_t stamp = target.buffDic.stamp(); stamp != seenStamp_) {
        if (seen_.size() != target.buffDic.size()) return false;
        auto s = seen_.begin();
        for (const auto& [name, level] : target.buffDic) {
            if (s->level != level || s->name != name) return false;
            ++s;
        }
        seenStamp_ = stamp;
    }
    for (const SeenRound& r : seenRounds_) {
        if (BaseBuff* behaviour = r.behaviour.get()) {
            if (behaviour->IsPendingDestroy() || behaviour->shownCount() != r.count) return false;
        } else if (target.FindBuffBehaviour(seen_[r.at].name)) {
            return false;
        }
    }
    return true;
}

void BuffLayOut::ShowLevelStack(const std::string& name, int level) {
    const auto [shown, added] = buffDic.try_emplace(name, level);
    shown->second = level;
    if (added) CreateIcon(name, kRowSpriteFolder + name);
}

BaseBuff* BuffLayOut::ShowRoundStack(Entity& target, const std::string& name) {
    BaseBuff* behaviour = target.FindBuffBehaviour(name);
    if (!behaviour) return nullptr;
    const int shown = behaviour->shownCount();
    const auto [entry, added] = buffDic.try_emplace(name, shown);
    entry->second = shown;
    if (added) {
        engine::Debug::Log("获得了" + name + "BUFF,这里应该更新" + name + "UI");
        CreateIcon(name, kRowSpriteFolder + name);
    }
    return behaviour;
}

void BuffLayOut::AddBuff(const std::string& buffName) {
    seenOf_.reset();  // counted by hand: the next refresh converges
    labelled_ = false;
    auto it = buffDic.find(buffName);
    if (it != buffDic.end()) {
        ++it->second;
    } else {
        buffDic[buffName] = 1;
        CreateIcon(buffName, kCountedSpriteFolder + buffName);
    }
    LayOut();
}

void BuffLayOut::RemoveBuff(const std::string& buffName) {
    seenOf_.reset();  // counted by hand: the next refresh converges
    labelled_ = false;
    auto it = buffDic.find(buffName);
    if (it != buffDic.end()) {
        if (it->second == 1) {
            buffDic.erase(it);
            DestroyLastIcon(buffName);
        } else {
            --it->second;
        }
    }
    LayOut();
}

engine::RectTransform* BuffLayOut::CreateIcon(const std::string& name, const std::string& spritePath) {
    tempObj = ResourceManager::GetInstance().Load<engine::GameObject>(IconTemplateFolder + name);
    if (!tempObj) {
        engine::Debug::LogWarning("BuffLayOut: 找不到BUFF图标预制体 -> {0}{1}", IconTemplateFolder, name);
        return nullptr;
    }
    tempObj->transform()->SetParent(transform(), false);
    tempObj->name = name;
    // The template carries its catalogue icon; a sprite found at the row's own path takes its place.
    if (auto* ui = tempObj->GetComponent<BuffUI>(); ui && ui->image)
        if (auto sprite = ResourceManager::GetInstance().Load<engine::Sprite>(spritePath)) ui->image->sprite = sprite;
    auto* rect = engine::AsRect(tempObj->transform());
    if (rect) buffes.emplace_back(rect);
    else engine::Debug::LogWarning("BuffLayOut: BUFF图标没有RectTransform -> {0}", name);
    return rect;
}

void BuffLayOut::DestroyLastIcon(const std::string& name) {
    for (auto it = buffes.rbegin(); it != buffes.rend(); ++it) {
        engine::RectTransform* rect = it->get();
        if (!rect || rect->gameObject()->name != name) continue;
        tempObj = rect->gameObject();
        buffes.erase(std::next(it).base());
        engine::Destroy(tempObj);
        return;
    }
}

void BuffLayOut::LayOut() {
    const int perRow = std::max(1, rowMaxNum);
    int col = 0, row = 0;
    for (const engine::Ref<engine::RectTransform>& icon : buffes) {
        engine::RectTransform* rect = icon.get();
        if (!rect) return LayOutClosingGaps();
        rect->SetAnchoredPosition({startPos.x + colSpace * static_cast<float>(col),
                                  startPos.y - rowSpace * static_cast<float>(row)});
        rect->SetLocalZ(0);
        rect->SetLocalScale(engine::Vector3::one());
        if (++col == perRow) {
            col = 0;
            ++row;
        }
        if (!labelled_) Label(*rect);  // else the counts and icons are as the labels were last written
    }
    labelled_ = true;
}

void BuffLayOut::LayOutClosingGaps() {
    // An icon destroyed by someone else leaves the row instead of holding a gap. The row is laid and
    // labelled again from its start: what was written before the gap is written the same.
    std::erase_if(buffes, [](const engine::Ref<engine::RectTransform>& r) { return r == nullptr; });
    labelled_ = false;
    LayOut();
}

void BuffLayOut::Label(engine::RectTransform& icon) {
    auto* ui = icon.gameObject()->GetComponent<BuffUI>();
    if (!ui || !ui->text) return;
    auto shown = buffDic.find(icon.gameObject()->name);
    if (shown == buffDic.end()) return;
    char label[16] = {'x'};
    const auto end = std::to_chars(label + 1, label + sizeof label, shown->second).ptr;
    if (ui->text->text != std::string_view(label, static_cast<size_t>(end - label))) ui->text->text.assign(label, end);
}
