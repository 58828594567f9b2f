// Sequences: placing tweens on one timeline, callbacks, loops and ease of the whole, nesting, and
// what killing, completing and lost targets do to the tweens inside.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

using namespace engine;
using testing_support::HeadlessWorld;

namespace {

// The world advances in steps of 0.05 s. The times in the tests are multiples of that, so checks
// fall on known frames.
class SequenceTest : public ::testing::Test {
protected:
    HeadlessWorld w{0.05};

    static Transform* Obj(const char* name) { return GameObject::Create(name)->transform(); }
};

}  // namespace

// The floating number: rise while popping to 1.2, settle to 1, wait, fade out, then go.
TEST_F(SequenceTest, FloatingNumberRisesPopsSettlesAndFadesInAboutOnePointOneSeconds) {
    GameObject* go = GameObject::Create("DamageText");
    // Replaces the transform, so the pointer used by the tweens is fetched afterwards.
    go->ReplaceTransform(std::make_unique<RectTransform>());
    auto* rect = static_cast<RectTransform*>(go->transform());
    auto* text = go->AddComponent<Text>();
    rect->SetAnchoredPosition({10, 20});
    int completed = 0;
    auto seq = DOTween::Sequence();
    // Append starts where the timeline ends, and Join starts together with the last appended
    // tween. The rise takes 0 to 0.5, the pop 0 to 0.2, the settle 0.5 to 0.6, and the fade 0.8 to
    // 1.1 after its delay.
    seq.Append(DOAnchorPos(rect, {40, 220}, 0.5f))
        .Join(DOScale(rect, 1.2f, 0.2f).SetEase(Ease::OutBack))
        .Append(DOScale(rect, 1.f, 0.1f))
        .Append(DOFade(text, 0, 0.3f).SetDelay(0.2f))
        .OnComplete([&] {
            ++completed;
            // Destroys the target from inside the sequence's own callback, which must neither log
            // anything nor run the callback again.
            Destroy(go);
        });
    // A Ref compares equal to null once its object is destroyed, which a raw pointer wouldn't do.
    Ref<GameObject> number(go);
    EXPECT_NEAR(seq.Duration(), 1.1f, 1e-5f);
    // The sequence isn't aimed at rect itself; the tweens inside it are what make this true.
    EXPECT_TRUE(DOTween::IsTweening(rect));

    w.Play(0.3);
    EXPECT_EQ(rect->localScale().x, 1.2f);  // the pop has landed
    EXPECT_GT(rect->anchoredPosition().y, 20.f);
    EXPECT_LT(rect->anchoredPosition().y, 220.f);
    w.Play(0.25);
    // Half way through the settle, which started from where the pop left it: 1.2 - 0.2 * out-quad(0.5).
    EXPECT_NEAR(rect->localScale().x, 1.05f, 1e-3f);
    // Now at 0.65 s: rise and settle are over, and the fade waits until 0.8 s.
    w.Play(0.1);
    EXPECT_EQ(rect->localScale().x, 1.f);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{40, 220}));
    EXPECT_EQ(text->color.a, 1.f);  // still waiting to fade
    w.Play(0.3);
    EXPECT_GT(text->color.a, 0.f);
    EXPECT_LT(text->color.a, 1.f);
    // At 1.05 s, one step before the end.
    w.Play(0.1);
    EXPECT_TRUE(seq.IsActive());
    EXPECT_EQ(completed, 0);
    w.Play(0.05);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(number, nullptr);
    w.Play(0.5);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(w.log().empty());
}

TEST_F(SequenceTest, JoinedDelayedFadeSetsTheLengthOfTheWhole) {
    Transform* t = Obj("number");
    auto* text = t->gameObject()->AddComponent<Text>();
    int completed = 0;
    auto seq = DOTween::Sequence()
                   .Append(DOLocalMoveY(t, 100, 1))
                   .Join(DOFade(text, 0, 0.5f).SetDelay(0.6f))
                   .OnComplete([&] { ++completed; });
    // The length is set by whichever ends last: the move at 1 s or the fade at 0.6 + 0.5 = 1.1 s.
    EXPECT_NEAR(seq.Duration(), 1.1f, 1e-5f);
    w.Play(1.05);
    EXPECT_TRUE(seq.IsActive());
    EXPECT_EQ(t->localPosition().y, 100.f);
    w.Play(0.05);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(text->color.a, 0.f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, CallbacksFireOnceAtTheirTimesAndPrependedTimeShiftsEverything) {
    Transform* t = Obj("a");
    std::vector<std::pair<std::string, int64_t>> calls;
    // Makes a callback that notes its name and the frame it ran in, so both order and timing can
    // be compared in one go.
    auto at = [&](const char* name) { return [&calls, name] { calls.emplace_back(name, Time::frameCount); }; };
    auto seq = DOTween::Sequence()
                   .AppendCallback(at("A"))
                   .Append(DOLocalMoveX(t, 1, 0.5f))
                   .AppendCallback(at("B"))
                   .InsertCallback(0.25f, at("C"))
                   .PrependInterval(0.5f);
    // The half second put in front also moves what was placed earlier: A from 0 to 0.5, C from
    // 0.25 to 0.75, B from 0.5 to 1.
    EXPECT_NEAR(seq.Duration(), 1.f, 1e-6f);
    w.Play(0.45);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(t->localPosition().x, 0.f);
    w.Play(1);
    // Frames of 0.05 s: 0.5 s is frame 10, 0.75 s frame 15, 1 s frame 20.
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, int64_t>>{{"A", 10}, {"C", 15}, {"B", 20}}));
}

TEST_F(SequenceTest, InsertedCallbackFiresWhereNoneIsAppended) {
    Transform* t = Obj("a");
    int fired = 0;
    // There is no appended callback here, so the inserted one has to be noticed by itself.
    DOTween::Sequence().Append(DOLocalMoveX(t, 1, 0.5f)).InsertCallback(0.25f, [&] { ++fired; });
    w.Play(0.2);
    EXPECT_EQ(fired, 0);
    w.Play(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(SequenceTest, LoopsReplayOrReverseTheTimeline) {
    struct Case {
        LoopType type;
        int loops;
        float atOneAndAHalf, atEnd;
        int callbacks;
    };
    // At 1.5 s both kinds are half way through the second pass, at x = 5. Restart ends at 10 and
    // fires both callbacks in all 3 passes, making 6. Yoyo ends back at 0 with the 2 calls of the
    // way out.
    const Case cases[] = {
        {LoopType::Restart, 3, 5, 10, 6},
        {LoopType::Yoyo, 2, 5, 0, 2},  // the way back passes no callback
    };
    for (const auto& c : cases) {
        HeadlessWorld local{0.05};
        Transform* t = Obj("a");
        int calls = 0, completed = 0;
        auto seq = DOTween::Sequence()
                       .AppendCallback([&] { ++calls; })
                       .Append(DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear))
                       .AppendCallback([&] { ++calls; })
                       .SetLoops(c.loops, c.type)
                       .OnComplete([&] { ++completed; });
        local.Play(1.5);
        EXPECT_NEAR(t->localPosition().x, c.atOneAndAHalf, 1e-3f) << static_cast<int>(c.type);
        // Plays the rest, since each pass lasts 1 s.
        local.Play(c.loops - 1.5);
        EXPECT_EQ(t->localPosition().x, c.atEnd) << static_cast<int>(c.type);
        EXPECT_EQ(calls, c.callbacks) << static_cast<int>(c.type);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(seq.IsActive());
    }
}

TEST_F(SequenceTest, YoyoUnwindsStepsOnOneValueLastFirst) {
    Transform* t = Obj("a");
    // Both steps drive the same scale, so on the way back the order in which they are applied
    // decides the result.
    DOTween::Sequence()
        .Append(DOScale(t, 2.f, 0.42f).SetEase(Ease::Linear))
        .Append(DOScale(t, 3.f, 0.48f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // 0.42 + 0.48 = 0.9, exactly the end of the way out.
    w.Play(0.9);
    EXPECT_EQ(t->localScale().x, 3.f);
    // On the way back the timeline is at 0.40: the second step is back at its start (2) and the first
    // one, applied after it, wins.
    w.Play(0.5);
    EXPECT_NEAR(t->localScale().x, 1 + 0.40f / 0.42f, 1e-3f);
    w.Play(0.4);
    EXPECT_EQ(t->localScale().x, 1.f);
}

TEST_F(SequenceTest, EaseOfTheWholeBendsItsTimeline) {
    Transform* t = Obj("a");
    DOTween::Sequence().Append(DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
    w.Play(0.5);
    // The ease bends the time of the whole sequence: in-quad of 0.5 is 0.25, so the linear move
    // stands at 2.5.
    EXPECT_NEAR(t->localPosition().x, 2.5f, 1e-3f);
}

TEST_F(SequenceTest, NestedSequenceRunsInItsSlot) {
    Transform* t = Obj("a");
    int innerDone = 0;
    auto inner = DOTween::Sequence()
                     .Append(DOLocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear))
                     .AppendCallback([&] { ++innerDone; });
    // The inner sequence fills 0.25 to 0.75 and the move in y the last quarter.
    auto outer = DOTween::Sequence().AppendInterval(0.25f).Append(inner).Append(DOLocalMoveY(t, 4, 0.25f));
    EXPECT_NEAR(outer.Duration(), 1.f, 1e-6f);
    w.Play(0.5);
    // At 0.5 s the inner sequence is half way through its own 0.5 s.
    EXPECT_NEAR(t->localPosition().x, 5, 1e-3f);
    EXPECT_EQ(t->localPosition().y, 0.f);
    w.Play(0.5);
    EXPECT_EQ(t->localPosition(), (Vector3{10, 4, 0}));
    EXPECT_EQ(innerDone, 1);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, TweensInsideFollowTheSequenceAndDieWithIt) {
    Transform* t = Obj("card");
    auto move = DOLocalMoveX(t, 10, 1);
    // The sequence targets the GameObject while the move targets the Transform, so the Kill below
    // can reach the sequence without naming the move.
    auto seq = DOTween::Sequence().Append(move).SetTarget(t->gameObject());
    move.Pause();  // ignored: the sequence drives it
    // Ignored like the pause, since a tween inside a sequence is no longer controlled through its
    // own handle.
    move.Kill();
    w.Play(0.5);
    EXPECT_TRUE(move.IsActive());
    EXPECT_GT(t->localPosition().x, 0.f);
    EXPECT_TRUE(DOTween::IsTweening(t));
    seq.Pause();
    EXPECT_FALSE(move.IsPlaying());
    // Counts the sequence alone, yet the move inside ends with it.
    EXPECT_EQ(DOTween::Kill(t->gameObject()), 1);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(move.IsActive());
}

TEST_F(SequenceTest, StartedTweenIsRefusedAndKeepsRunningOnItsOwn) {
    Transform* t = Obj("a");
    auto running = DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear);
    // One frame is enough for the tween to have started, after which a sequence won't take it.
    w.Step();
    auto seq = DOTween::Sequence().Append(running);
    EXPECT_TRUE(w.Logged("cannot join a sequence"));
    // The refused tween takes no room on the timeline, and below it still reaches its end by
    // itself.
    EXPECT_EQ(seq.Duration(), 0.f);
    w.Play(1);
    EXPECT_EQ(t->localPosition().x, 10.f);
    EXPECT_FALSE(running.IsActive());
}

TEST_F(SequenceTest, CompleteLandsEveryTweenInOrder) {
    Transform* t = Obj("a");
    int completed = 0, innerCompleted = 0;
    auto seq = DOTween::Sequence()
                   .Append(DOScale(t, 2.f, 1))
                   .Append(DOScale(t, 3.f, 1).OnComplete([&] { ++innerCompleted; }))
                   .Join(DOLocalMoveX(t, 5, 0.5f).SetDelay(0.25f))
                   .OnComplete([&] { ++completed; });
    // Only 0.05 s have passed, so the second scale hasn't begun when Complete is called.
    w.Step();
    seq.Complete();
    // Both scales land in timeline order, so the later one decides: 3 and not 2.
    EXPECT_EQ(t->localScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(t->localPosition().x, 5.f);
    EXPECT_EQ(completed, 1);
    // Completing the whole also runs the callbacks of the tweens inside.
    EXPECT_EQ(innerCompleted, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, LostTargetInsideIsSkippedAndTheRestCompletes) {
    Transform* gone = Obj("monster");
    Transform* kept = Obj("card");
    int completed = 0;
    DOTween::Sequence()
        .Append(DOLocalMoveX(gone, 10, 0.5f))
        .Join(DOLocalMoveX(kept, 10, 0.5f))
        .Append(DOShakePosition(gone, 0.3f, 25, 8, 60))
        .OnComplete([&] { ++completed; });
    w.Step();
    Destroy(gone->gameObject());
    // The timeline lasts 0.5 + 0.3 = 0.8 s, so one more second is enough to finish.
    w.Play(1);
    EXPECT_EQ(kept->localPosition().x, 10.f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(w.log().empty());
}
