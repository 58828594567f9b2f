// The event center: order, identity by owner and handler, the raise-time snapshot, payload kinds and
// owners that are gone.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/framework/EventCenterMgr.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace {

using Log = std::vector<std::string>;

// A plain object that listens, the way a manager does.
struct Ear {
    // Tells the ears apart in the log: method B of ear1 writes "1.B".
    std::string id;
    Log* log;
    void A() { log->push_back(id + ".A"); }
    void B() { log->push_back(id + ".B"); }
};

// A scene object that listens, the way a panel or a combatant does.
class EarBehaviour : public engine::Behaviour {
public:
    // Must be set before the first raise, because both handlers write through it unchecked.
    // MakeEar does so right after adding the component.
    Log* log = nullptr;
    void Hear() { log->push_back(name()); }
    void HearCount(int n) { log->push_back(name() + ":" + std::to_string(n)); }
};

// Fixture for tests that register listeners, raise an event and compare the shared log with the
// expected calls in order. Ears are plain objects and EarBehaviours are engine components, so both
// kinds of owner are covered. center() and the world w come from FrameworkTest.
class EventCenter : public FrameworkTest {
protected:
    // Both ears keep the address of this log, so it has to stay in place for the whole test.
    Log log;
    Ear ear0{"0", &log};
    Ear ear1{"1", &log};

    EarBehaviour* MakeEar(const std::string& name) {
        auto* b = engine::GameObject::Create(name)->AddComponent<EarBehaviour>();
        b->log = &log;
        return b;
    }
    // Raises without a payload and returns a copy of what was heard in this raise alone. Events
    // that carry a payload have to be raised directly, as the kinds must match.
    Log Raise(const std::string& name) {
        log.clear();
        center().EventTrigger(name);
        return log;
    }
};

}  // namespace

// Order follows registration, across methods of one owner and across owners alike.
TEST_F(EventCenter, CallsListenersInTheOrderAdded) {
    struct Monster {
        Log* log;
        void FillOwnedCards() { log->push_back("FillOwnedCards"); }
        void UpdateQueueDisplay() { log->push_back("UpdateQueueDisplay"); }
    } monster{&log};
    center().AddEventListener("怪物填充卡组", &monster, &Monster::FillOwnedCards);
    center().AddEventListener("怪物填充卡组", &monster, &Monster::UpdateQueueDisplay);
    center().AddEventListener("怪物填充卡组", &ear1, &Ear::A);
    // The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(Raise("怪物填充卡组"), (Log{"FillOwnedCards", "UpdateQueueDisplay", "1.A"}));
}

// Raising or removing under an unused name is normal and must log nothing.
TEST_F(EventCenter, NamesNobodyListensToAreQuiet) {
    center().AddEventListener("结算buff", &ear0, &Ear::A);
    center().RemoveEventListener("结算buff", &ear0, &Ear::A);
    // "结算buff" has a record that was emptied above; the other names never had one. Both situations
    // must behave the same.
    for (const char* name : {"更新拱桥布局", "进入", "结算buff", "Jin Ru"}) {
        EXPECT_TRUE(Raise(name).empty()) << name;
        center().RemoveEventListener(name, &ear0, &Ear::A);
        center().RemoveEventListener(name, &ear0, "key");
        // No kind is fixed for a name without a record, so even a removal typed as int has nothing
        // to clash with.
        center().RemoveEventListener<int>("进入", &ear0, "key");
    }
    EXPECT_TRUE(w.log().empty());
    // Raising or removing never makes a record; an emptied record stays.
    EXPECT_FALSE(center().eventDic.contains("更新拱桥布局"));
    EXPECT_FALSE(center().eventDic.contains("进入"));
    // The record outlives its last listener, so a name being present in eventDic does not mean
    // that somebody listens.
    ASSERT_TRUE(center().eventDic.contains("结算buff"));
    EXPECT_EQ(center().ListenerCount("结算buff"), 0u);
}

// Registrations, one removal, then one raise of "回合加一".
struct RemovalCase {
    const char* what;
    // Gets the log as well, because keyed listeners are lambdas that write to it themselves.
    std::function<void(EventCenterMgr&, Ear&, Ear&, Log&)> setUp;
    std::function<void(EventCenterMgr&, Ear&, Ear&)> remove;
    Log expected;
    // GoogleTest finds this by argument lookup and prints the case's description in place of its
    // raw bytes.
    friend void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.what; }
};

// Joins the ears and log of EventCenter with one RemovalCase per run.
class EventCenterRemoval : public EventCenter, public ::testing::WithParamInterface<RemovalCase> {};

// Checks removal through its effect: what the next raise still calls, and in which order. The
// world's log must stay empty too, even where nothing matched.
TEST_P(EventCenterRemoval, RemovesOneEqualRegistration) {
    const RemovalCase& c = GetParam();
    c.setUp(center(), ear0, ear1, log);
    c.remove(center(), ear0, ear1);
    EXPECT_EQ(Raise("回合加一"), c.expected) << c.what;
    EXPECT_TRUE(w.log().empty());
}

namespace {
constexpr const char* kRound = "回合加一";
// Builds a step that registers a lambda for the first ear. Lambdas cannot be compared with each
// other, so the key stands in for the handler's identity; what the lambda writes is separate, so
// two listeners with equal keys can be told apart.
auto Keyed(const char* key, const char* says) {
    return [key, says](EventCenterMgr& m, Ear& e, Ear&, Log& log) {
        m.AddEventListener(kRound, &e, key, [&log, says] { log.push_back(says); });
    };
}
// Joins two steps into one that runs a before b, which fixes the registration order. Nesting it
// gives three or four registrations.
auto Then(std::function<void(EventCenterMgr&, Ear&, Ear&, Log&)> a, std::function<void(EventCenterMgr&, Ear&, Ear&, Log&)> b) {
    return [a, b](EventCenterMgr& m, Ear& e0, Ear& e1, Log& log) { a(m, e0, e1, log); b(m, e0, e1, log); };
}
// 0 picks the first ear, any other number the second.
auto AddA(int which) {
    return [which](EventCenterMgr& m, Ear& e0, Ear& e1, Log&) { m.AddEventListener(kRound, which ? &e1 : &e0, &Ear::A); };
}
auto AddB(int which) {
    return [which](EventCenterMgr& m, Ear& e0, Ear& e1, Log&) { m.AddEventListener(kRound, which ? &e1 : &e0, &Ear::B); };
}
}  // namespace

// With "first", "x" and "second" registered, where the outer two share the key "k", one removal
// takes "second": the search works from the newest equal entry back. Order among the remaining
// listeners does not change.
INSTANTIATE_TEST_SUITE_P(
    EventCenter, EventCenterRemoval,
    ::testing::Values(
        RemovalCase{"twice registered runs twice; one removal leaves one", Then(AddA(0), AddA(0)),
                    [](EventCenterMgr& m, Ear& e0, Ear&) { m.RemoveEventListener(kRound, &e0, &Ear::A); }, {"0.A"}},
        RemovalCase{"the same method of another owner stays", Then(AddA(0), AddA(1)),
                    [](EventCenterMgr& m, Ear& e0, Ear&) { m.RemoveEventListener(kRound, &e0, &Ear::A); }, {"1.A"}},
        RemovalCase{"another method of the same owner stays", Then(AddA(0), AddB(0)),
                    [](EventCenterMgr& m, Ear& e0, Ear&) { m.RemoveEventListener(kRound, &e0, &Ear::A); }, {"0.B"}},
        RemovalCase{"what was never registered changes nothing", Then(AddA(0), AddB(1)),
                    [](EventCenterMgr& m, Ear&, Ear& e1) { m.RemoveEventListener(kRound, &e1, &Ear::A); },
                    {"0.A", "1.B"}},
        RemovalCase{"the last equal registration goes", Then(Then(Keyed("k", "first"), Keyed("x", "x")), Keyed("k", "second")),
                    [](EventCenterMgr& m, Ear& e0, Ear&) { m.RemoveEventListener(kRound, &e0, "k"); }, {"first", "x"}},
        RemovalCase{"a key is no method, and another owner's key is not ours", Then(AddA(0), Keyed("A", "keyed")),
                    [](EventCenterMgr& m, Ear& e0, Ear& e1) {
                        // Neither removal finds a match. The key "A" belongs to the first ear, not
                        // to this one, and is also not the same thing as the method Ear::A.
                        m.RemoveEventListener(kRound, &e1, "A");
                        // The first ear is registered here, but not with this method, so its owner
                        // alone is not enough to match.
                        m.RemoveEventListener(kRound, &e0, &Ear::B);
                    },
                    {"0.A", "keyed"}},
        RemovalCase{"all of one owner, under every name", Then(Then(AddA(0), AddB(1)), Then(AddB(0), Keyed("k", "k"))),
                    [](EventCenterMgr& m, Ear& e0, Ear&) { m.RemoveEventListeners(&e0); }, {"1.B"}}));

TEST_F(EventCenter, AListenerThatRemovesItselfRunsOnceInThatRaise) {
    // The shape of a card effect that pays out once at the next round end.
    int paid = 0;
    center().AddEventListener(kRound, &ear0, "B_031", [&] {
        ++paid;
        // The handler removes its own registration while it is still running, so the raise must
        // not depend on the stored entry staying alive.
        EventCenterMgr::GetInstance().RemoveEventListener(kRound, &ear0, "B_031");
    });
    // Registered after the one that leaves, to show that the removal does not make the raise skip
    // the next listener.
    center().AddEventListener(kRound, &ear1, &Ear::A);
    EXPECT_EQ(Raise(kRound), Log{"1.A"});
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Raise(kRound), Log{"1.A"});
    EXPECT_EQ(paid, 1);
}

// The first raise works from the list as it was at its start: "changer", then ear1's A. The
// removal of A and the new B show up in the second raise, which calls just B.
TEST_F(EventCenter, ChangesDuringARaiseCountFromTheNextRaise) {
    center().AddEventListener(kRound, &ear0, "changer", [&] {
        log.push_back("changer");
        center().RemoveEventListener(kRound, &ear1, &Ear::A);   // later in this raise
        center().AddEventListener(kRound, &ear1, &Ear::B);      // new
        // Without this the second raise would run the changes again and log "changer" once more.
        center().RemoveEventListener(kRound, &ear0, "changer");
    });
    center().AddEventListener(kRound, &ear1, &Ear::A);
    EXPECT_EQ(Raise(kRound), (Log{"changer", "1.A"}));
    EXPECT_EQ(Raise(kRound), Log{"1.B"});
}

// The outer raise holds two listeners in its snapshot. The first removes ear1's B and raises
// again; the nested raise sees the shortened list and calls the first listener alone. Back
// outside, the old snapshot still calls B, giving A, A(nested), 1.B.
TEST_F(EventCenter, ANestedRaiseSeesTheListAsItStandsAndTheOuterRaiseKeepsItsSnapshot) {
    int depth = 0;
    center().AddEventListener(kRound, &ear0, "outer", [&] {
        log.push_back(depth ? "A(nested)" : "A");
        // Stops the recursion after one level; otherwise each nested call would raise again
        // without end.
        if (depth) return;
        ++depth;
        // Must come before the nested raise, or that raise would still find B in the list.
        center().RemoveEventListener(kRound, &ear1, &Ear::B);
        center().EventTrigger(kRound);
        --depth;
    });
    center().AddEventListener(kRound, &ear1, &Ear::B);
    EXPECT_EQ(Raise(kRound), (Log{"A", "A(nested)", "1.B"}));
    // B is gone by now, so the outer snapshot has just the one listener. Its repeated removal of B
    // finds nothing and does no harm.
    EXPECT_EQ(Raise(kRound), (Log{"A", "A(nested)"}));
}

TEST_F(EventCenter, ClearingInsideAHandlerFinishesTheRaiseInProgress) {
    center().AddEventListener(kRound, &ear0, "clear", [&] {
        log.push_back("clear");
        // Clearing cannot take back calls already in the snapshot, so ear1 is still heard in this
        // raise.
        center().Clear();
    });
    center().AddEventListener(kRound, &ear1, &Ear::A);
    EXPECT_EQ(Raise(kRound), (Log{"clear", "1.A"}));
    // Clear drops the records themselves, unlike removing listeners one by one, which leaves an
    // empty record behind.
    EXPECT_TRUE(center().eventDic.empty());
    EXPECT_TRUE(Raise(kRound).empty());
}

// Listeners owned by engine objects need no explicit removal: once the owner is gone, the next
// raise passes over them and takes them off the list. ear0 is no engine object and stays
// registered.
TEST_F(EventCenter, AListenerWhoseOwnerWasDestroyedIsSkippedAndDropped) {
    EarBehaviour* doomed = MakeEar("doomed");
    EarBehaviour* kept = MakeEar("kept");
    center().AddEventListener("人物死了", doomed, &EarBehaviour::Hear);
    center().AddEventListener("人物死了", kept, &EarBehaviour::Hear);
    center().AddEventListener("人物死了", &ear0, &Ear::A);
    // The owner here is the GameObject, not its component, so both forms of engine owner are
    // tested with one destruction.
    center().AddEventListener<int>("Message3_4", doomed->gameObject(), "count", [&](int n) {
        log.push_back("count:" + std::to_string(n));
    });

    engine::Destroy(doomed->gameObject());
    EXPECT_EQ(Raise("人物死了"), (Log{"doomed", "kept", "0.A"})) << "destruction waits for the frame's end";
    // Ends the frame, and with it the life of the destroyed object.
    w.Step();
    EXPECT_EQ(Raise("人物死了"), (Log{"kept", "0.A"}));
    // The count falls from 3 to 2, so the dead entry was removed and not merely skipped. It is
    // read after the raise that does the removing.
    EXPECT_EQ(center().ListenerCount("人物死了"), 2u);
    log.clear();
    center().EventTrigger<int>("Message3_4", 4);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(center().ListenerCount("Message3_4"), 0u);
}

// The first registration fixes the payload kind of a name. Adding, removing or raising with
// another kind must log one error, call nobody and leave the listener list as it was.
TEST_F(EventCenter, APayloadOfTheWrongKindIsReportedAndDoesNothing) {
    struct Mismatch {
        const char* name;
        std::function<void(EventCenterMgr&, Ear&, Log&)> registerFirst;
        // Spelled as the error message must contain it; the same holds for usedKind.
        const char* registeredKind;
        std::function<void(EventCenterMgr&, Ear&)> misuse;
        const char* usedKind;
        // Raises with the registered kind, to show that the misuse did not harm the existing
        // listener.
        std::function<void(EventCenterMgr&)> raiseRightly;
    };
    // The wrong-kind removal in the table uses this same owner and key, so the kind is the one
    // thing that keeps it from matching.
    auto hearString = [](EventCenterMgr& m, Ear& e, Log& log) {
        m.AddEventListener<std::string>("卡牌进入弃牌堆", &e, "l", [&log](const std::string& s) { log.push_back(s); });
    };
    auto hearNone = [](EventCenterMgr& m, Ear& e, Log&) { m.AddEventListener("结算buff", &e, &Ear::A); };
    auto hearCard = [](EventCenterMgr& m, Ear& e, Log& log) {
        // A null card is still a payload of the right kind, so it has to reach the listener;
        // raising with no payload is the mismatch.
        m.AddEventListener<BaseCard*>("PlayerUseCard", &e, "l", [&log](BaseCard* c) { log.push_back(c ? "card" : "null"); });
    };
    auto hearCounts = [](EventCenterMgr& m, Ear& e, Log& log) {
        // No kind is named here: it is taken from the lambda's parameter, without the const and
        // the reference, so a raise with a plain map matches.
        m.AddEventListener("执行B-039爆发卡", &e, "l", [&log](const std::map<std::string, int>& d) {
            log.push_back(std::to_string(d.size()));
        });
    };
    std::vector<Mismatch> cases{
        {"卡牌进入弃牌堆", hearString, "std::string",
         [](EventCenterMgr& m, Ear& e) { m.AddEventListener("卡牌进入弃牌堆", &e, &Ear::B); }, "none",
         [](EventCenterMgr& m) { m.EventTrigger<std::string>("卡牌进入弃牌堆", "A_001"); }},
        {"卡牌进入弃牌堆", hearString, "std::string",
         [](EventCenterMgr& m, Ear& e) { m.RemoveEventListener<int>("卡牌进入弃牌堆", &e, "l"); }, "int",
         [](EventCenterMgr& m) { m.EventTrigger<std::string>("卡牌进入弃牌堆", "A_001"); }},
        {"结算buff", hearNone, "none",
         [](EventCenterMgr& m, Ear&) { m.EventTrigger<std::pair<std::string, int>>("结算buff", {"B_026", 1}); },
         "std::pair<std::string, int>", [](EventCenterMgr& m) { m.EventTrigger("结算buff"); }},
        {"结算buff", hearNone, "none",
         [](EventCenterMgr& m, Ear& e) { m.RemoveEventListener<int>("结算buff", &e, &Ear::A); }, "int",
         [](EventCenterMgr& m) { m.EventTrigger("结算buff"); }},
        {"PlayerUseCard", hearCard, "BaseCard*", [](EventCenterMgr& m, Ear&) { m.EventTrigger("PlayerUseCard"); }, "none",
         [](EventCenterMgr& m) { m.EventTrigger<BaseCard*>("PlayerUseCard", nullptr); }},
        {"执行B-039爆发卡", hearCounts, "std::map<std::string, int>",
         [](EventCenterMgr& m, Ear&) { m.EventTrigger<std::string>("执行B-039爆发卡", "A_001"); }, "std::string",
         [](EventCenterMgr& m) { m.EventTrigger<std::map<std::string, int>>("执行B-039爆发卡", {{"A_001", 2}}); }},
    };
    for (const Mismatch& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " used as " + c.usedKind);
        // Several rows share a name, and a kind left over from the row before would make the next
        // first registration a mismatch.
        ResetServices();
        log.clear();
        w.ClearLog();
        c.registerFirst(center(), ear0, log);

        c.misuse(center(), ear0);
        EXPECT_TRUE(log.empty()) << "nobody is called";
        EXPECT_EQ(center().ListenerCount(c.name), 1u) << "no listener changes";
        // Must stop here on failure, since the next line reads the first error. Exactly one is
        // expected, so a report per listener or per step would fail.
        ASSERT_EQ(w.Errors().size(), 1u);
        const std::string error = w.Errors()[0];
        EXPECT_NE(error.find(c.name), std::string::npos) << error;
        EXPECT_NE(error.find(c.registeredKind), std::string::npos) << error;
        EXPECT_NE(error.find(c.usedKind), std::string::npos) << error;

        c.raiseRightly(center());
        EXPECT_EQ(log.size(), 1u) << "the original listener still hears its own kind";
    }
}

// Every listener of a raise gets the payload as sent, not what an earlier listener left of it.
template <class T>
struct PayloadSample;
// Each kind needs its own sample. The general template has no body, so adding a kind to
// PayloadKinds without a sample fails to compile.
template <> struct PayloadSample<int> { static int Value() { return 34; } };
template <> struct PayloadSample<std::string> { static std::string Value() { return "B_029_1"; } };
template <> struct PayloadSample<std::map<std::string, int>> {
    static std::map<std::string, int> Value() { return {{"A_001", 2}, {"B_002", 1}}; }
};
template <> struct PayloadSample<std::pair<std::string, int>> {
    static std::pair<std::string, int> Value() { return {"B_026", 1}; }
};
template <> struct PayloadSample<Ear*> {
    // Static, so the pointer stays valid after the call. The ear has no log because it is just
    // passed around and compared, never told to hear anything.
    static Ear* Value() { static Ear e{"e", nullptr}; return &e; }
};

template <class T>
class EventPayload : public FrameworkTest {};
using PayloadKinds = ::testing::Types<int, std::string, std::map<std::string, int>, std::pair<std::string, int>, Ear*>;
TYPED_TEST_SUITE(EventPayload, PayloadKinds);

// Both holders get the same event, and each must end with one value equal to the one sent. If they
// shared a single payload, the first would move the string or map away and the second could
// receive an empty one.
TYPED_TEST(EventPayload, ReachesEveryListenerIntact) {
    struct Holder {
        std::vector<TypeParam> got;
        void Take(TypeParam v) { got.push_back(std::move(v)); }  // by value, and moves out of it
    } first, second;
    auto& center = EventCenterMgr::GetInstance();
    center.AddEventListener("payload", &first, &Holder::Take);
    center.AddEventListener("payload", &second, &Holder::Take);
    // Kept in a named variable, so the checks also show that the raise left the sender's own value
    // unchanged.
    TypeParam sent = PayloadSample<TypeParam>::Value();
    center.template EventTrigger<TypeParam>("payload", sent);
    EXPECT_EQ(first.got, std::vector<TypeParam>{sent});
    EXPECT_EQ(second.got, std::vector<TypeParam>{sent});
}
