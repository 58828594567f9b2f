/*
 * Holds one hand-written table of buff names, icon file names and display texts, and answers
 * lookups by name from it. The table is the single source: two hash maps, one for icons and one
 * for descriptions, are derived from it the first time each is asked for and never change
 * afterwards. A path or description query goes through its map, so it costs one hash lookup
 * instead of a scan. Unknown names are not errors; each query has its own fallback.
 */
#include "game/buffs/BuffCatalog.h"

#include "game/buffs/BuffNames.h"

const std::vector<BuffCatalogEntry>& BuffCatalog::Entries() {
    // Descriptions are display texts; where a number here differs from what a buff does, the buff's
    // behaviour is right (burning costs 1 health per card whatever its level).
    static const std::vector<BuffCatalogEntry> entries{
        {BuffName::power, "icon_buff_power", "力量：增加n点伤害"},
        {BuffName::shield, "icon_buff_shield", "皮实：增加n点护盾"},
        {BuffName::recover, "icon_buff_recover", "生命复苏：每一个时间单位回复1点血量，持续n个回合"},
        {BuffName::blood, "icon_buff_blood", "流血：每一个时间单位损失1点血量，持续n个回合"},
        {BuffName::slowly, "icon_buff_slowly", "缓慢：随机增加n张牌1点能耗（可能重复增加）"},
        {BuffName::fastly, "icon_buff_fastly", "迅捷：随机减少n张牌1点能耗（可能重复减少）"},
        {BuffName::losecoins, "icon_buff_losecoins", "漏了口袋：每被攻击一次就掉落10-15金币，持续n回合"},
        {BuffName::getcoins, "icon_buff_getcoins", "手不干净：造成伤害可获得随机金币，持续n回合"},
        {BuffName::conbleeding, "icon_buff_conbleeding", "化脓：房间战斗结束时损失n点最大生命值"},
        {BuffName::confreezing, "icon_buff_confreezing", "冻结：下回合随机n张牌无法使用，持续1回合"},
        {BuffName::fragile, "icon_buff_fragile", "脆弱：受到伤害+50%，持续n回合"},
        {BuffName::strong, "icon_buff_strong", "坚强：受到伤害-50%，持续n回合"},
        {BuffName::thorns_of_retaliation, "icon_buff_thorns_of_retaliation", "反伤荆棘：受伤时，给予攻击者n点伤害"},
        {BuffName::sukblud, "icon_buff_sukblud", "吸血：造成伤害时，回复自身n点血量"},
        {BuffName::believe, "icon_buff_believe", "信仰：濒死时n*5%（上限90%）概率保留1点生命"},
        {BuffName::moon, "icon_buff_moon", "阴：每次扣血-1"},
        {BuffName::sun, "icon_buff_sun", "阳：回血效果+50%"},
        {BuffName::prepare, "icon_buff_prepare", "准备：下一回合多抽n张牌"},
        {BuffName::Godstrike, "icon_buff_Godstrike", "神之一击：该房间造成伤害+999"},
        {BuffName::charging, "icon_buff_charging", "蓄力：下一回合n张牌费用降为0"},
        {BuffName::poisoning, "icon_buff_poisoning", "中毒：每个时间单位造成n点伤害，持续n回合"},
        {BuffName::weak, "icon_buff_weak", "一蹶不振：造成伤害-50%，持续n回合"},
        {BuffName::patience, "icon_buff_patience", "忍耐：每受一次攻击，下一回合获得n点临时力量"},
        {BuffName::temporary_force, "icon_buff_Temporaryforce", "临时力量：增加n点伤害，持续1回合"},
        {BuffName::burning, "icon_buff_burning", "燃烧：每打出一张牌，扣除n点血量"},
        {BuffName::bothloss, "icon_buff_bothloss", "两败俱伤：受伤时对所有敌方造成等值伤害"},
        {BuffName::depressive, "icon_buff_depressive", "压抑：每受一次攻击，手卡中加入一张反击，持续n回合"},
        {BuffName::bloodshield, "icon_buff_bloodshield", "血盾转化：溢出吸血量转为护盾"},
        {BuffName::blooddoctrine1, "icon_buff_blooddoctrine1", "血色教义：每恢复一次生命，获得一点临时力量"},
        {BuffName::blooddoctrine2, "icon_buff_blooddoctrine2", "血色教条：每受一次伤害，获得蓄力1"},
        {BuffName::blooddoctrine3, "icon_buff_blooddoctrine3", "血色教章：每恢复一次生命，立即抽一张牌"},
        {BuffName::consolidate, "icon_buff_consolidate", "巩固：回合结束按当前临时力量转为力量，持续n回合"},
        {BuffName::Callingbloodlight, "icon_buff_Callingbloodlight", "血雷召唤：每次自己恢复生命时，对敌伤害=本次恢复*n"},
        {BuffName::hallucinogenic, "icon_buff_hallucinogenic", "致幻：死亡后向牌组加入n张迷幻"},
        {BuffName::intentiontoflee, "icon_buff_intentiontoflee", "逃跑意图：血量≤n*3且进入抽牌阶段时逃跑"},
        {BuffName::petrochemical, "icon_buff_petrochemical", "石化：每回合开始时获得n点护盾"},
        {BuffName::collect, "icon_buff_collect", "金币收集：记录房间内损失金币，怪物死后归还"},
        {BuffName::treasure, "icon_buff_treasure", "宝藏：死亡后奖励增加：5次选卡、2特殊天赋、1天赋点、100金币"},
        {BuffName::fair, "icon_buff_fair", "公平对决：玩家无法查看该敌人的意图"},
        {BuffName::guidance, "icon_buff_guidance", "指导：获得力量-1，脆弱99；玩家每无扣血一回合，最大生命+3"},
        {BuffName::electricleakage, "icon_buff_electricleakage", "漏电：受击时向弃牌堆加入触电，持续n回合"},
        {BuffName::aging, "icon_buff_aging", "老化：每次行动失去已损生命1/60（最小1）"},
        {BuffName::sporeinfection, "icon_buff_sporeinfection", "孢子感染：每3层添加一张寄生进入牌组"},
        {BuffName::heartbroken, "icon_buff_heartbroken", "伤心欲绝：伤害-75%，受伤+75%"},
        {BuffName::switch_, "icon_buff_switch", "切换：回合结束切换后台boss；若无则获得伤心欲绝"},
    };
    // The table is a function-local static, so it is built on the first call, and the returned
    // reference stays valid until static destruction.
    return entries;
}

namespace {
// Builds a name-to-field map from the table. The field is a pointer to member, so the one template
// serves both icon and desc: e.*field reads whichever string the caller chose. Each call builds a
// new map, which is why the callers keep the result in a static.
template <class Field>
std::unordered_map<std::string, std::string> Index(Field field) {
    std::unordered_map<std::string, std::string> byName;
    // emplace keeps the first entry when a name occurs twice, so a later duplicate row would be
    // ignored silently.
    for (const BuffCatalogEntry& e : BuffCatalog::Entries()) byName.emplace(e.name, e.*field);
    return byName;
}
}  // namespace

// Calling Entries() from inside the initialiser guarantees the table exists before the map is
// filled, whatever the order of first use.
const std::unordered_map<std::string, std::string>& BuffCatalog::NameToIcon() {
    static const auto byName = Index(&BuffCatalogEntry::icon);
    return byName;
}

const std::unordered_map<std::string, std::string>& BuffCatalog::NameToDesc() {
    static const auto byName = Index(&BuffCatalogEntry::desc);
    return byName;
}

// For "buff_power" both routes give "Art/UI/sprites/icon_buff/icon_buff_power". They part for
// "buff_temporary_force": the table says "icon_buff_Temporaryforce", which the fallback could not
// derive from the name.
std::string BuffCatalog::GetIconResourcePath(const std::string& buffName) {
    const auto& icons = NameToIcon();
    auto it = icons.find(buffName);
    if (it != icons.end()) return IconFolder + it->second;
    // The folder is wrapped in std::string because two plain character pointers cannot be joined
    // with +.
    return std::string(IconFolder) + "icon_" + buffName;
}

// The text comes back exactly as stored: the letter n in it is not replaced by a level or a number
// of rounds. An empty result is how BuffHoverTip recognises an unknown name and shows the name
// itself.
std::string BuffCatalog::GetDescription(const std::string& buffName) {
    const auto& descs = NameToDesc();
    auto it = descs.find(buffName);
    return it != descs.end() ? it->second : std::string();
}
