#pragma once
// Every event name of the event center, written once. Code names an event by its constant, so a
// misspelt name fails to compile instead of raising an event nobody hears.
//
//   EventCenterMgr::GetInstance().EventTrigger(EventName::RoundAdvanced);

namespace EventName {

// A card finished counting down: it joins the same-tick check.
inline constexpr const char* CheckSameTimeCard = "CheckSameTimeCard";
// The same-tick rules settle this tick's finished cards.
inline constexpr const char* HandleAimCard = "HandleAimCard";
// A same-tick clash was judged (payload: SameTickClash, the rule and the two cards), just before the
// winner, if any, is applied.
inline constexpr const char* ClashJudged = "同时结算裁定";
// The player's card won the same-tick rules.
inline constexpr const char* PlayerAimTrigger = "PlayerAimTrigger";
// The monster's card won the same-tick rules.
inline constexpr const char* EnemyAimTrigger = "EnemyAimTrigger";
// A player card reaches the player's ordinary dispatch.
inline constexpr const char* PlayerUseCard = "PlayerUseCard";
// A monster card reaches the monster's ordinary dispatch.
inline constexpr const char* MonsterUseCard = "MonsterUseCard";
// The monster pays one point on its queue.
inline constexpr const char* HandleEnemyCardConsume = "HandleEnemyCardConsume";
// Round-bound buffs act, first thing in a tick.
inline constexpr const char* SettleBuffs = "结算buff";
// The buff rows refresh.
inline constexpr const char* UpdateBuffUI = "更新BUFFUI";
// The play queue's display refreshes.
inline constexpr const char* PlayerCardPaid = "玩家卡牌消耗";
// The monster queue's display refreshes.
inline constexpr const char* MonsterCardPaid = "怪物卡牌消耗";
// A round ended: round-bound buffs and effects count down.
inline constexpr const char* RoundAdvanced = "回合加一";
// A dealt hand spreads into its arch.
inline constexpr const char* HandSpread = "牌展开";
// Raised at each round end; nothing listens.
inline constexpr const char* UpdateArchLayout = "更新拱桥布局";
// The monster fills its queue from a card group.
inline constexpr const char* MonsterFillQueue = "怪物填充卡组";
// A card reached the discard pile (payload: its name).
inline constexpr const char* CardDiscarded = "卡牌进入弃牌堆";
// The draw pile was rebuilt: the discard pile starts over.
inline constexpr const char* ClearDiscardCounts = "清空弃牌堆数据";
// B_039 asks the discard pile for its counts.
inline constexpr const char* TriggerB039Burst = "触发B-039爆发";
// The discard pile's counts, to replay the attack cards.
inline constexpr const char* ExecuteB039Burst = "执行B-039爆发卡";
// A counterattack card enters the hand.
inline constexpr const char* AddCounterCardToHand = "添加一张反击卡到手牌区域";
// A monster room opens its battle.
inline constexpr const char* EnterBattle = "进入战斗";
// The room was left: the battle screen closes.
inline constexpr const char* ExitBattle = "退出战斗";
// The development key P; nothing listens.
inline constexpr const char* Enter = "进入";
// Restart the battle screen; nothing raises it.
inline constexpr const char* RestartRound = "重新开始一回合";
// The room end records a card effect for the next room (payload: name and amount).
inline constexpr const char* ChangeRoom = "切换房间";
// The battle closes: the discard pile goes.
inline constexpr const char* CloseDiscardPanel = "关闭弃牌堆面板";
// The battle closes: the exchange panel rebuilds the queue and goes.
inline constexpr const char* CloseExchangePanel = "关闭交换卡面板";
// The battle closes: the deck view goes.
inline constexpr const char* CloseDeckPanel = "退出关闭卡组面板";
// The discard pile is shown.
inline constexpr const char* ShowDiscardPanel = "弃牌堆面板展示";
// The deck view is shown.
inline constexpr const char* ShowDeckPanel = "卡组面板展示";
// A side panel opened: the combatants hide.
inline constexpr const char* HideCombatants = "打开面板时隐藏角色怪物";
// A side panel closed: the combatants show.
inline constexpr const char* ShowCombatants = "关闭面板时显示角色怪物";
// The room's fight is over.
inline constexpr const char* MonstersGone = "怪物消失完毕";
// A reward card was taken.
inline constexpr const char* RewardCardTaken = "选择卡完毕";
// Leave the room for the map.
inline constexpr const char* ExitRoom = "退出房间";
// A monster flees.
inline constexpr const char* MonsterFled = "逃跑了";
// The player is at 0 health (every frame it stays there).
inline constexpr const char* PlayerDied = "人物死了";
// Nothing raises it.
inline constexpr const char* NextRound = "下一回合";

// --- what the run's story is told from ---
// A move into a room was allowed (payload: the room object's name and the floor, 1 on the top floor).
inline constexpr const char* RoomEntered = "进入房间";
// The player's health fell in battle (payload: the health lost).
inline constexpr const char* PlayerHurt = "玩家受到伤害";
// A monster's health fell (payload: the health lost).
inline constexpr const char* MonsterHurt = "怪物受到伤害";
// Copies of a card joined the collection (payload: the card's key and the copies).
inline constexpr const char* CardGained = "获得卡牌";
// Copies of a card left the collection (payload: the card's key and the copies).
inline constexpr const char* CardRemoved = "移除卡牌";

}  // namespace EventName
