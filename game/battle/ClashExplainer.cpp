/*
 * Shows which rule settled a clash whenever ClashJudged is raised, by turning the rule into fixed
 * text and fading it out. The two text functions are static and need no component, so other
 * displays can use the same wording.
 */
#include "game/battle/ClashExplainer.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"

REGISTER_COMPONENT(ClashExplainer, FIELD(line), FIELD(group), FIELD(showSeconds), FIELD(fadeSeconds))

const char* ClashExplainer::Line(ClashRule rule) {
    switch (rule) {
        case ClashRule::propCard: return "道具卡不争先后：各自生效";
        case ClashRule::playerAims: return "技能克制攻击：我方精准触发";
        case ClashRule::monsterAims: return "技能克制攻击：怪物精准触发";
        case ClashRule::playerHigherCost: return "费用更高，我方先手";
        case ClashRule::monsterHigherCost: return "费用更高，怪物先手";
        case ClashRule::equalCost: return "费用相同，不分先后";
    }
    // Reached only by a value outside the enum; an empty string, unlike null, can still be
    // assigned to a text.
    return "";
}

const char* ClashExplainer::ShortLine(ClashRule rule) {
    switch (rule) {
        case ClashRule::propCard: return "道具不争";
        case ClashRule::playerAims: return "我方精准";
        case ClashRule::monsterAims: return "怪物精准";
        case ClashRule::playerHigherCost: return "我方先手";
        case ClashRule::monsterHigherCost: return "怪物先手";
        case ClashRule::equalCost: return "不分先后";
    }
    return "";
}

void ClashExplainer::Awake() {
    // Hidden until the first clash.
    if (group) group->alpha = 0;
    EventCenterMgr::GetInstance().AddEventListener<SameTickClash>(EventName::ClashJudged, this, &ClashExplainer::Show);
}

void ClashExplainer::OnDestroy() { EventCenterMgr::GetInstance().RemoveEventListeners(this); }

void ClashExplainer::Show(const SameTickClash& clash) {
    if (line) line->text = Line(clash.rule);
    if (!group) return;
    // A second clash may come during the first one's delay or fade; without this the old tween
    // would go on lowering the alpha of the new sentence.
    engine::DOTween::Kill(group);
    group->alpha = 1;
    // With the defaults it stays full for 1 s and is gone at 1.3 s.
    engine::DOFade(group, 0, fadeSeconds).SetDelay(showSeconds);
}
