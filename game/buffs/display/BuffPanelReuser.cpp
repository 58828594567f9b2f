/*
 * Turns a combatant's buff stacks into the contents of a fixed set of slots. Each refresh
 * re-collects the slots if the children changed, fills in an unset layout and target, lists the
 * positive stacks, writes one buff per slot, then lets the layout place the slots and optionally
 * sizes the panel around them. Icons go through a cache that belongs to the current path pattern.
 * Slots are hidden and shown rather than created or destroyed, so a refresh does not itself count
 * as a change of children.
 */
#include "game/buffs/display/BuffPanelReuser.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/buffs/BuffCatalog.h"
#include "game/buffs/display/BuffTwoPerRowLayout.h"
#include "game/buffs/display/BuffUI.h"
#include "game/combatants/Entity.h"

REGISTER_COMPONENT(BuffPanelReuser, FIELD(targetEntity), FIELD(layout), FIELD(iconPathPattern), FIELD(fitMargin))

namespace {

// Searching resumes behind the inserted text, so a replacement that itself contains the searched
// text is not expanded again.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// The slot's picture: its BuffUI's, else its child "BUFFIcon"'s, else its own, else any below it.
engine::Image* SlotImage(engine::GameObject& slot) {
    // References set on the BuffUI win; the lookups by child name serve slots that have none.
    if (auto* ui = slot.GetComponent<BuffUI>(); ui && ui->image) return ui->image;
    if (engine::Transform* icon = slot.transform()->Find("BUFFIcon"))
        if (auto* image = icon->gameObject()->GetComponent<engine::Image>()) return image;
    if (auto* image = slot.GetComponent<engine::Image>()) return image;
    return slot.GetComponentInChildren<engine::Image>(true);
}

engine::Text* SlotText(engine::GameObject& slot) {
    if (auto* ui = slot.GetComponent<BuffUI>(); ui && ui->text) return ui->text;
    if (engine::Transform* intro = slot.transform()->Find("Introduction"))
        if (auto* text = intro->gameObject()->GetComponent<engine::Text>()) return text;
    return slot.GetComponentInChildren<engine::Text>(true);
}

// What the first slot says while the combatant carries no buff at all.
constexpr const char* kNoBuffText = "目前没有任何状态";

}  // namespace

void BuffPanelReuser::OnEnable() { Refresh(); }

void BuffPanelReuser::FixedUpdate() { Refresh(); }

void BuffPanelReuser::Update() {
    // Between fixed steps only a change of children causes work here. Refresh looks again itself,
    // but by then the watch has stored the new list and reports no change.
    if (CollectIfChanged()) Refresh();
}

bool BuffPanelReuser::CollectIfChanged() {
    // Asking the watch also updates it, so a true answer must be followed by collecting; dropping
    // it would leave itemSlots stale.
    if (!children_.Changed(*transform())) return false;
    CollectSlots();
    return true;
}

void BuffPanelReuser::CollectSlots() {
    itemSlots.clear();
    for (engine::Transform* child : transform()->children())
        if (auto* rect = engine::AsRect(child)) itemSlots.push_back(rect);
}

void BuffPanelReuser::Refresh() {
    CollectIfChanged();
    if (!layout) layout = GetComponent<BuffTwoPerRowLayout>();
    if (!targetEntity) targetEntity = GetComponentInParent<Entity>();
    Entity* target = targetEntity.get();
    // Without a target the slots keep what they last showed.
    if (!target) return;

    // Only positive stacks take a slot; an entry standing at 0 in buffDic is passed over.
    std::vector<std::string> names;
    for (const auto& [name, value] : target->buffDic)
        if (value > 0) names.push_back(name);

    const size_t shown = std::min(names.size(), itemSlots.size());
    for (size_t i = 0; i < itemSlots.size(); ++i) {
        engine::GameObject& slot = *itemSlots[i]->gameObject();
        // An empty panel says so in its first slot rather than stand there as a blank box.
        const bool note = names.empty() && i == 0;
        // With 3 buffs and 8 slots, slots 0 to 2 are active; with no buffs, only slot 0 is, as the
        // note.
        slot.SetActive(i < shown || note);
        engine::Image* icon = SlotImage(slot);
        // An icon on a child object is switched off for the note and on again for a buff. An image
        // on the slot object itself is left enabled, since it may be the slot's own picture.
        if (icon && icon->gameObject() != &slot) icon->SetEnabled(!note);
        if (note) {
            if (engine::Text* label = SlotText(slot)) label->text = kNoBuffText;
            continue;
        }
        if (i >= shown) continue;
        const std::string& name = names[i];
        slot.name = name;
        if (icon) icon->sprite = FindIcon(name);
        const std::string desc = BuffCatalog::GetDescription(name);
        if (desc.empty()) continue;
        if (engine::Text* label = SlotText(slot)) label->text = desc;
    }
    BuffTwoPerRowLayout* grid = layout.get();
    if (!grid) return;
    // Placement comes after the slots were switched on or off, because a layout that skips
    // inactive children needs their final state.
    grid->RefreshLayout();
    auto* rect = engine::AsRect(transform());
    if (fitMargin <= 0 || !rect || itemSlots.empty()) return;
    const size_t columns = static_cast<size_t>(std::max(grid->rowMaxNum, 1));
    // At least one cell is counted, so the note slot still gets a panel around it.
    const size_t used = std::max<size_t>(shown, 1);
    const engine::Rect slot = itemSlots.front()->rect();
    // Rounds up to whole rows: 3 slots in 2 columns give (3 + 1) / 2 = 2 rows and min(3, 2) = 2
    // columns.
    const float rows = static_cast<float>((used + columns - 1) / columns);
    const float cols = static_cast<float>(std::min(used, columns));
    // The spacings run from one slot to the next, so only the gaps are multiplied and one slot
    // size is added. Two columns 800 apart with slots 700 wide and a margin of 20 make 800 + 700 +
    // 40 = 1540.
    rect->SetSizeWithCurrentAnchors(true, (cols - 1) * grid->colSpace + slot.width + 2 * fitMargin);
    rect->SetSizeWithCurrentAnchors(false, (rows - 1) * grid->rowSpace + slot.height + 2 * fitMargin);
}

std::shared_ptr<engine::Sprite> BuffPanelReuser::FindIcon(const std::string& buffName) {
    // Cached answers, misses included, hold only for the pattern they were searched with.
    if (iconsPattern_ != iconPathPattern) {
        icons_.clear();
        iconsPattern_ = iconPathPattern;
    }
    if (auto known = icons_.find(buffName); known != icons_.end()) return known->second;
    const std::string paths[] = {
        BuffCatalog::GetIconResourcePath(buffName),
        ReplaceAll(iconPathPattern, "{0}", buffName),
        std::string(BuffCatalog::IconFolder) + "icon_" + buffName,
        std::string(BuffCatalog::IconFolder) + buffName,
    };
    std::shared_ptr<engine::Sprite> found;
    for (const std::string& path : paths)
        if ((found = engine::Resources::Load<engine::Sprite>(path))) break;
    if (!found)
        engine::Debug::LogWarning("BuffPanelReuser: 未找到图标 -> " + buffName + ". 尝试路径: " + paths[0] + " | " +
                                  paths[1] + " | " + paths[2] + " | " + paths[3]);
    // A null result is stored too, so a missing icon is searched and warned about once instead of
    // on every fixed step.
    icons_[buffName] = found;
    return found;
}
