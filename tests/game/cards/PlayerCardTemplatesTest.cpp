// The player's card templates, of every tier, and what the classes make of them: kind, tier, texts,
// flags, dispatch entries, and the three cards that fly to the show area instead of the monster.
#include <string>

#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"
#include "game/cards/BaseCard.h"
#include "game/cards/CardDispatch.h"
#include "game/combatants/CombatFixture.h"

// Checks the player's card templates before and after a card is made from them, and how a started
// card resolves once its cost is paid. Two table tests compare flags, texts, tier and dispatch
// entry with what each class should set. The last two tests drive cards through countdown and
// display, watching where the card object goes and when the strikes land. A card's curHealth
// serves as its remaining cost throughout, so setting it to 0 is how a test pays for a card.
class PlayerCardTemplates : public CombatTest {
protected:
    // Puts the card under the canvas and renames it to the plain id, which the tests then expect
    // as its cardName. The player flag is set before the step in which the card starts, so it is
    // already in place when the start code runs. A missing template gives null, and callers that
    // test many cards assert on that.
    BaseCard* Make(const std::string& path, const std::string& id, bool start = true) {
        auto tpl = engine::Resources::Load<engine::Template>(path);
        if (!tpl) return nullptr;
        engine::GameObject* obj = engine::Instantiate(tpl, canvas->transform());
        obj->name = id;
        auto* card = obj->GetComponent<BaseCard>();
        if (card) card->isPlayer = true;
        if (start) w.Step(1);
        return card;
    }
};

TEST_F(PlayerCardTemplates, EveryCardStartsAsItsClassWithItsTextsAndFlags) {
    // None means the dispatcher has no entry for the class, Plain an entry that does not take the
    // aimed form, and Aimed one that does.
    enum Entry { None, Plain, Aimed };
    // There is no tier column, because the expected tier is worked out from className in the loop.
    struct Case {
        const char* id;
        const char* className;
        E_Type_Card kind;
        Entry entry;
        bool inherent, consumable, blocked;
        const char* name;  // null: the template's own label, which must not be empty
        const char* introduction;
    };
    using K = E_Type_Card;
    const Case cases[] = {
        {"B_001", "Card_Normal_Skill_B_001", K::effectCard, Aimed, false, true, false, nullptr, "获得力量1，吸血1，消耗"},
        {"B_002", "Card_Normal_Atk_B_002", K::atkCard, Plain, false, false, false, nullptr, "造成8点伤害，在敌方打牌区塞入两张晕眩"},
        {"B_003", "Card_Normal_Prop_B_003", K::propCard, Plain, true, true, false, "兽之獠牙（阳）",
         "（固有）获得反伤荆棘1，流血99，力量1，阳状态1，打出后获得兽之獠牙（阴）"},
        {"B_004", "Card_Normal_Prop_B_004", K::propCard, Plain, true, true, false, "兽之獠牙（阴）",
         "（固有）获得反伤荆棘1，阴状态1，失去流血99，力量1，阳状态，打出后获得兽之獠牙（阳），消耗"},
        {"B_005", "Card_Normal_Skill_B_005", K::effectCard, Plain, false, false, false, nullptr, "失去3点生命获得蓄力"},
        {"B_006", "Card_Normal_Atk_B_006", K::atkCard, Plain, false, false, false, nullptr, "造成12点伤害，并给敌方添加流血3"},
        {"B_007", "Card_Normal_Atk_B_007", K::atkCard, Plain, false, false, false, "血之歌颂", "失去2点生命，造成3点伤害5次"},
        {"B_008", "Card_Normal_Skill_B_008", K::effectCard, Plain, false, true, false, nullptr, "获得吸血2，消耗"},
        {"B_009", "Card_Normal_Skill_B_009", K::effectCard, Aimed, false, false, false, nullptr, "获得15点护盾"},
        {"B_010", "Card_Normal_Skill_B_010", K::effectCard, Aimed, false, false, false, nullptr, "失去3点生命，获得10点护盾"},
        {"B_011", "Card_Normal_Atk_B_011", K::atkCard, Plain, false, false, false, "野兽撕咬", "造成3点伤害*4，回复5点生命"},
        {"B_012", "Card_Normal_Atk_B_012", K::atkCard, Plain, false, false, false, nullptr, "造成6点伤害，斩杀时回复10点生命"},
        {"B_013", "Card_Normal_Skill_B_013", K::effectCard, Aimed, false, false, false, nullptr, "无"},
        {"B_014", "Card_Normal_Skill_B_014", K::effectCard, Aimed, false, false, false, nullptr, "获得准备2"},
        {"B_015", "Card_Normal_Atk_B_015", K::atkCard, Plain, false, false, false, nullptr, "若敌人有护盾，将护盾全部粉碎。"},
        {"B_016", "Card_Normal_Atk_B_016", K::atkCard, Plain, true, true, false, nullptr, "造成8点伤害，并附加脆弱3，固有，消耗"},
        {"B_017", "Card_Normal_Atk_B_017", K::atkCard, Plain, false, false, false, nullptr, "造成4点伤害，获得3点护盾"},
        {"B_018", "Card_Normal_Skill_B_018", K::effectCard, Aimed, false, false, false, "以脸拒之", "获得30点护盾"},
        {"B_019", "Card_Normal_Skill_B_019", K::effectCard, Aimed, false, true, false, nullptr, "获得忍耐2,消耗"},
        {"B_020", "Card_Normal_Skill_B_020", K::effectCard, Aimed, false, true, false, nullptr, "获得坚强2，消耗"},
        {"B_021", "Card_Normal_Skill_B_021", K::effectCard, Aimed, false, false, false, nullptr, "获得蓄力1"},
        {"B_029_1", "Card_Normal_Atk_B_029_1", K::atkCard, Plain, false, false, false, "反击", "反击：造成1点伤害*2"},
        {"U_003", "Card_Normal_Omen_U_003", K::Omen, None, false, true, true, nullptr, "出现在手卡中自动加入出牌区顶层，消耗"},
        {"U_007", "Card_Normal_Omen_U_007", K::Omen, None, false, true, true, "冻伤", "抽到后自动加入出牌区顶层"},
        // The middle and advanced tiers (their tier is read off the class name).
        {"B_022", "Card_Middle_Prop_B_022", K::propCard, Plain, false, true, false, "战士护腕", "获得皮实2，消耗"},
        {"B_023", "Card_Middle_Atk_B_023", K::atkCard, Plain, false, false, false, "蹂躏", "失去10点生命，造成30点伤害"},
        {"B_024", "Card_Middle_Atk_B_024", K::atkCard, Plain, false, false, false, "血之礼赞", "造成当前失去生命值1/3的伤害，并回复5点生命"},
        {"B_025", "Card_Middle_Prop_B_025", K::propCard, Plain, false, true, false, "燃烧之手", "获得力量3，获得燃烧1，消耗"},
        {"B_026", "Card_Middle_Prop_B_026", K::propCard, Plain, false, true, false, "狩猎笔记",
         "房间战斗结束后，若剩余血量大于最大生命1/2，最大生命上限+3，消耗"},
        {"B_027", "Card_Middle_Skill_B_027", K::effectCard, Aimed, false, true, false, "休养", "休养：随机清除一层buff，消耗"},
        {"B_028", "Card_Middle_Prop_B_028", K::propCard, Plain, false, true, false, "苦痛面具", "获得两败俱伤1"},
        {"B_029", "Card_Middle_Skill_B_029", K::effectCard, Aimed, false, false, false, "愠怒的反击", "获得压抑1"},
        {"B_030", "Card_Middle_Atk_B_030", K::atkCard, Plain, false, false, false, "攻守易型", "造成5点伤害，力量值和皮实值进行交换"},
        {"B_031", "Card_Middle_Skill_B_031", K::effectCard, Aimed, false, false, false, nullptr, "在回合结束获得当前回合损失生命值的护盾值"},
        {"B_032", "Card_Middle_Skill_B_032", K::effectCard, Aimed, false, false, false, nullptr, "获得血盾转化1"},
        {"B_033", "Card_Middle_Atk_B_033", K::atkCard, Plain, false, false, false, "践踏", "对目标造成8点伤害，并给与脆弱2"},
        {"B_034", "Card_Advanced_Prop_B_034", K::propCard, Plain, false, true, false, "血色圣经·上", "获得血色教义1，消耗"},
        {"B_035", "Card_Advanced_Prop_B_035", K::propCard, Plain, false, true, false, "血色圣经·中", "获得血色教条1，消耗"},
        {"B_036", "Card_Advanced_Prop_B_036", K::propCard, Plain, false, true, false, "血色圣经·下", "获得血色教章1，消耗"},
        {"B_037", "Card_Advanced_Atk_B_037", K::atkCard, Plain, false, true, false, "饕餮蚕食", "造成15点伤害，未被格挡部分转换为生命值"},
        {"B_038", "Card_Advanced_Atk_B_038", K::atkCard, Plain, false, true, false, "清洗", "造成2点伤害6次"},
        {"B_039", "Card_Advanced_Atk_B_039", K::atkCard, Plain, false, true, false, "爆发", "将弃牌堆里的所有攻击牌打出，获得一蹶不振1，消耗"},
        {"B_040", "Card_Advanced_Skill_B_040", K::effectCard, Aimed, false, true, false, "不灭", "获得信仰1"},
        {"B_041", "Card_Advanced_Skill_B_041", K::effectCard, Aimed, false, true, false, "圣骑士教诲", "获得巩固3"},
        {"B_042", "Card_Advanced_Skill_B_042", K::effectCard, Aimed, false, true, false, "血雷术", "获得血雷召唤1，消耗"},
    };
    MakePlayer();
    MakeMonster();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string id = c.id;
        // The folder says nothing about the tier: middle and advanced cards are loaded from Normal
        // too, and only the counter card lies outside it.
        const std::string path = id == "B_029_1" ? "Prefabs/Card/B_029_1" : "Prefabs/Card/Normal/" + id;
        // The deck reads the flags off the template before any card exists.
        auto tpl = engine::Resources::Load<engine::Template>(path);
        ASSERT_NE(tpl, nullptr);
        // The flags are compared twice, here on the template's own component and again on the
        // started card, so a flag that is only set during start would fail at this point.
        const BaseCard* proto = CardManager::Instance().CardOf(tpl);
        ASSERT_NE(proto, nullptr);
        EXPECT_EQ(proto->isInherent, c.inherent);
        EXPECT_EQ(proto->isConsumables, c.consumable);

        BaseCard* card = Make(path, id);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(CardDispatch::ClassNameOf(card), c.className);
        EXPECT_EQ(card->cardName, id);
        EXPECT_EQ(card->cardType, c.kind);
        const std::string cls = c.className;
        // A search with rfind from position 0 can match only at the start, which makes it a prefix
        // test. "Card_Middle_Prop_B_022" gives middle, "Card_Advanced_Atk_B_037" gives advanced,
        // and "Card_Normal_Omen_U_003" matches neither and falls through to normal.
        const auto tier = cls.rfind("Card_Middle_", 0) == 0     ? E_Type_PowerUI::middle
                          : cls.rfind("Card_Advanced_", 0) == 0 ? E_Type_PowerUI::advanced
                                                                : E_Type_PowerUI::normal;
        EXPECT_EQ(card->cardUIType, tier);
        EXPECT_EQ(card->isInherent, c.inherent);
        EXPECT_EQ(card->isConsumables, c.consumable);
        EXPECT_EQ(card->isBlocked, c.blocked);
        // A fresh card has paid nothing, so what is left equals the full cost.
        EXPECT_EQ(card->curHealth, card->consume);
        // Costs are only held to a range here, so changing one within 0 to 6 does not break the
        // table; the counter card's cost is the one pinned exactly, after the loop.
        EXPECT_GE(card->consume, 0);
        EXPECT_LE(card->consume, 6);  // a whole round's budget
        // Fatal, since the label is dereferenced right below.
        ASSERT_NE(card->textName, nullptr);
        if (c.name) {
            EXPECT_EQ(card->textName->text, c.name);
        } else {
            // A null name leaves the wording to the template, so only an empty label fails.
            EXPECT_FALSE(card->textName->text.empty());
        }
        EXPECT_EQ(card->textCategory->text, BaseCard::CategoryText(c.kind));
        EXPECT_EQ(card->Introduction->text, c.introduction);
        ASSERT_NE(card->curPowerUI, nullptr);
        EXPECT_NE(card->curPowerUI->sprite, nullptr);

        const CardDispatch::Entry* entry = CardDispatch::Find(card);
        EXPECT_EQ(entry != nullptr, c.entry != None);
        // Without this guard an entry that is wrongly absent would be dereferenced; as it stands,
        // the mismatch is reported once above and the loop goes on.
        if (entry) {
            EXPECT_EQ(entry->takesAimed(), c.entry == Aimed);
            EXPECT_EQ(entry->isAttack, c.kind == K::atkCard);
        }
        if (c.kind == K::propCard) {
            // A prop takes part in no clash: the priority dispatch knows no effect for it.
            w.ClearLog();
            // Props do have a dispatch entry, as the table's Plain shows, yet sending one as aimed
            // must end in the log line that it had no effect.
            card->aimedTrigger = true;
            EventCenterMgr::GetInstance().EventTrigger<BaseCard*>("PlayerAimTrigger", card);
            EXPECT_TRUE(w.Logged(id + "未生效"));
        }
    }
    // A zero cost matters for this card: the countdown test below has to give it a cost before it
    // can pay one down.
    EXPECT_EQ(Make("Prefabs/Card/B_029_1", "B_029_1")->consume, 0);
    EXPECT_TRUE(w.Errors().empty());
}

// The two middle-tier omens that common monsters leave behind: played, they do nothing but leave the
// deck, so neither dispatcher knows them.
TEST_F(PlayerCardTemplates, TheMonstersMiddleTierOmensAreBlockedConsumablesWithoutAnEffect) {
    struct Case {
        const char* id;
        const char* className;
        const char* name;
        const char* introduction;
    };
    const Case cases[] = {
        {"U_005", "Card_Middle_Omen_U_005", "迷幻", "抽到这张卡后，所有牌的费用变成1-5费随机，消耗"},
        {"U_006", "Card_Middle_Omen_U_006", "冤魂缠身", "在卡组内时，所有卡片费用+1，消耗"},
    };
    // No player or opponent is made, because these cards are only started and inspected, never
    // dispatched.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string path = "Prefabs/Card/Normal/" + std::string(c.id);
        const BaseCard* proto = CardManager::Instance().CardOf(engine::Resources::Load<engine::Template>(path));
        ASSERT_NE(proto, nullptr);
        // Read from the template's component, before any card object is made.
        EXPECT_TRUE(proto->isConsumables) << "the deck must see it as used up once played";
        BaseCard* card = Make(path, c.id);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(CardDispatch::ClassNameOf(card), c.className);
        EXPECT_EQ(card->cardType, E_Type_Card::Omen);
        EXPECT_EQ(card->cardUIType, E_Type_PowerUI::middle);
        EXPECT_TRUE(card->isBlocked);
        EXPECT_EQ(card->textName->text, c.name);
        EXPECT_EQ(card->Introduction->text, c.introduction);
        EXPECT_NE(card->curPowerUI->sprite, nullptr);
        // With no entry, neither dispatch has anything to run for these cards.
        EXPECT_EQ(CardDispatch::Find(card), nullptr);
    }
    EXPECT_TRUE(w.Errors().empty());
}

// A paid card of the three with their own display flies into the show area and goes 1 s after it
// resolved; the counter card never resolves by countdown at all.
TEST_F(PlayerCardTemplates, OwnDisplayCardsFlyToTheShowAreaAndLinger) {
    struct Case {
        const char* id;
        const char* log;
        float healthAfter;  // the opponent's, after every strike
        // Decides both the expected parent and whether the card is still there at the second look.
        bool ownDisplay;
    };
    const Case cases[] = {
        {"B_007", "血之歌颂：开始执行效果", 35, true},
        {"B_011", "野兽撕咬：造成3点伤害*4，回复5点生命", 38, true},
        {"B_012", nullptr, 44, false},  // an ordinary attack, for contrast
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Player* player = MakePlayer();
        Entity* monster = MakeMonster();
        // Made before the card, so that the place to fly to exists by the time the card resolves.
        engine::GameObject* showArea = engine::GameObject::Create("ShowArea");
        BaseCard* card = Make("Prefabs/Card/Normal/" + std::string(c.id), c.id);
        // The reference reads as null once the object is destroyed, which lets the test ask about
        // the card after it is gone; the raw card pointer must not be used from then on.
        engine::Ref<engine::GameObject> cardObject = card->gameObject();
        w.ClearLog();

        card->curHealth = 0;
        // One step is enough for a paid card to mark itself dead; the flight and the strikes take
        // the time played below.
        w.Step(1);
        EXPECT_TRUE(card->isDead);
        w.Play(0.1);
        if (c.log) {
            EXPECT_TRUE(w.Logged(c.log));
        }
        EXPECT_EQ(card->transform()->parent(), c.ownDisplay ? showArea->transform() : monster->transform());
        w.Play(0.5);
        EXPECT_EQ(cardObject.get() != nullptr, c.ownDisplay);
        w.Play(0.5);
        EXPECT_EQ(cardObject.get(), nullptr);
        // Checked last, when every strike has landed: 50 - 5 * 3 = 35 for B_007, 50 - 4 * 3 = 38
        // for B_011 and 50 - 6 = 44 for B_012.
        EXPECT_EQ(monster->curHealth(), c.healthAfter);

        // The card is not in this list because it has already removed itself. The show area is,
        // since the next row makes another of the same name.
        for (auto* obj : {player->gameObject(), monster->gameObject(), showArea}) engine::Destroy(obj);
        w.Step(1);
    }
}

// Tries the counter card in three situations: paid down, which must do nothing; shown through
// ShowEffect with an opponent present, which must strike; and shown again with no opponent, which
// must change nothing.
TEST_F(PlayerCardTemplates, CounterCardNeverResolvesByCountdown) {
    MakePlayer();
    Entity* monster = MakeMonster();
    BaseCard* card = Make("Prefabs/Card/B_029_1", "B_029_1");
    int resolved = 0, used = 0;
    auto& events = EventCenterMgr::GetInstance();
    // Two separate counts tell the countdown's route, where resolving cards are announced, from
    // the use of the card itself, so the test can say which of them stayed silent.
    events.AddEventListener<BaseCard*>("CheckSameTimeCard", canvas, "resolved", [&](BaseCard*) { ++resolved; });
    events.AddEventListener<BaseCard*>("PlayerUseCard", canvas, "used", [&](BaseCard*) { ++used; });

    // Even given a cost and paid down, it stays where it is.
    card->consume = 2;
    card->curHealth = 0;
    // A full second is far more than the single step in which a paid card of the test above dies,
    // so a late reaction would be noticed too.
    w.Play(1);
    EXPECT_FALSE(card->isDead);
    EXPECT_EQ(resolved, 0);
    EXPECT_EQ(used, 0);
    EXPECT_EQ(monster->curHealth(), 50);

    // Played from the hand, it shows its own display and strikes twice.
    card->ShowEffect();
    EXPECT_TRUE(w.Logged("反击：造成1点伤害*2"));
    // The use is announced before ShowEffect returns, while the two strikes of 1 need the time
    // played next to bring 50 down to 48.
    EXPECT_EQ(used, 1);
    w.Play(0.5);
    EXPECT_EQ(monster->curHealth(), 48);

    // Without a monster it stays put and nothing is applied.
    engine::Destroy(monster->gameObject());
    // Lets the destroyed monster leave the scene, so that the second call really finds no
    // opponent.
    w.Step(1);
    w.ClearLog();
    card->ShowEffect();
    EXPECT_TRUE(w.Logged("当前场景怪物为空"));
    // Still 1 from the first showing: without an opponent the card must not announce a use.
    EXPECT_EQ(used, 1);
}
