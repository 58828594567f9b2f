// The floating number: its sign and colour by kind, where it appears, how it moves and when it goes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/DamageText.h"
#include "support/HeadlessWorld.h"

namespace {

// Builds the smallest scene a number needs: a canvas with a rect transform and a tagged camera. A
// test takes a number from Make(), starts it with ShowDamage() and moves the clock with w.Play(),
// reading position, scale and colour in between.
struct Numbers : ::testing::Test {
    testing_support::HeadlessWorld w;
    engine::GameObject* canvas = nullptr;

    Numbers() {
        // The sideways drift is random; a fixed seed makes each run take the same path.
        engine::Random::InitState(7);
        canvas = engine::GameObject::Create("Canvas");
        canvas->ReplaceTransform(std::make_unique<engine::RectTransform>());
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        // Camera::main() finds the camera by this tag, and the zoom test below relies on it.
        eye->SetTag("MainCamera");
        eye->AddComponent<engine::Camera>();
    }
    DamageText* Make() {
        engine::GameObject* go = engine::GameObject::Create("TextHurt", canvas->transform());
        // The order matters: the rect transform replaces the plain one first, and the Text must be
        // there before DamageText, because nothing here assigns damageText and the tests use it as
        // soon as this returns.
        go->ReplaceTransform(std::make_unique<engine::RectTransform>());
        go->AddComponent<engine::Text>();
        return go->AddComponent<DamageText>();
    }
};

}  // namespace

TEST_F(Numbers, TheKindGivesTheSignAndTheColour) {
    struct Case {
        int value;
        E_Type_NumColor kind;
        const char* text;
        engine::Color color;
    };
    // The sign is put in front of the value as it stands, so -3 as hurt reads "--3". Losses (hurt,
    // poisoning, losecoins) take a minus, the other kinds a plus.
    const Case cases[] = {
        {12, E_Type_NumColor::hurt, "-12", {1, 0, 0}},    {12, E_Type_NumColor::def, "+12", {0, 0, 1}},
        {1, E_Type_NumColor::drawCard, "+1", {0.5f, 0.5f, 0.5f}}, {-3, E_Type_NumColor::hurt, "--3", {1, 0, 0}},
        {5, E_Type_NumColor::resume, "+5", {0, 1, 0}},    {4, E_Type_NumColor::poisoning, "-4", {0.1f, 0.43f, 0.02f}},
        {2, E_Type_NumColor::addPower, "+2", {1, 235.f / 255, 4.f / 255}}, {11, E_Type_NumColor::losecoins, "-11", {1, 1, 0}},
        {1, E_Type_NumColor::charging, "+1", {0, 1, 1}},
    };
    for (const Case& c : cases) {
        DamageText* number = Make();
        // Text and colour are set within the call; no frame runs before they are checked.
        number->ShowDamage(c.value, {0, 0, 0}, c.kind);
        EXPECT_EQ(number->damageText->text, c.text);
        EXPECT_EQ(number->damageText->color, c.color) << c.text;
    }
    DamageText* odd = Make();
    // 42 matches no row, so a marker text shows whether the call wrote anything.
    odd->damageText->text = "template";
    odd->ShowDamage(3, {0, 0, 0}, static_cast<E_Type_NumColor>(42));
    EXPECT_EQ(odd->damageText->text, "template") << "a kind outside the table keeps the template's text";
}

TEST_F(Numbers, ItRisesPopsSettlesFadesAndIsGoneAfterAboutOnePointOneSeconds) {
    DamageText* number = Make();
    auto* rect = dynamic_cast<engine::RectTransform*>(number->transform());
    // The Ref turns false once the object is destroyed, whereas the raw pointers number and rect
    // would dangle. The last check therefore goes through obj alone.
    engine::Ref<engine::GameObject> obj(number->gameObject());
    // The x is 108 right of the centre (1068 - 960) and the y is level with it (540 - 540), which
    // gives the anchored position (108, 0).
    number->ShowDamage(7, {1068, 540, 0}, E_Type_NumColor::hurt);
    // On the overlay canvas a world position is a canvas point; the canvas's centre is (960, 540).
    EXPECT_NEAR(rect->anchoredPosition().x, 108.f, 0.01f);
    EXPECT_NEAR(rect->anchoredPosition().y, 0.f, 0.01f);
    const float startY = rect->anchoredPosition().y;
    EXPECT_NE(number->GetComponent<engine::CanvasGroup>(), nullptr);
    // The last sibling is drawn over the rest of the canvas.
    EXPECT_EQ(number->transform()->GetSiblingIndex(), canvas->transform()->childCount() - 1);

    w.Play(0.2);
    // The pop peaks at 1.2 times the size at 0.2 s, before settling back to 1.
    EXPECT_NEAR(number->transform()->localScale().x, 1.2f, 0.01f);
    w.Play(0.35);  // 0.55 s: the move is done, the scale is settling
    EXPECT_NEAR(rect->anchoredPosition().y - startY, 200.f, 0.01f);
    // The rise is a fixed 200, but the drift is random, so x can only be held to 50 either side of
    // the start.
    EXPECT_LE(std::abs(rect->anchoredPosition().x - 108.f), 50.f);
    w.Play(0.25);  // 0.8 s: settled, the fade about to begin
    EXPECT_NEAR(number->transform()->localScale().x, 1.f, 1e-4f);
    EXPECT_NEAR(number->damageText->color.a, 1.f, 0.02f);
    w.Play(0.2);  // 1.0 s
    // Stops the test here if the object is already gone, since the next line reads through the raw
    // pointer.
    ASSERT_TRUE(obj);
    EXPECT_LT(number->damageText->color.a, 0.5f);
    w.Play(0.15);  // 1.15 s
    EXPECT_FALSE(obj) << "destroyed when the sequence completes";
}

TEST_F(Numbers, TwoNumbersAtOnceDriftApart) {
    DamageText* a = Make();
    DamageText* b = Make();
    // Both have the same value, place and moment, so nothing but the random drift can separate
    // them. At 0.55 s the moves are over and neither number has been destroyed.
    a->ShowDamage(1, {0, 0, 0}, E_Type_NumColor::hurt);
    b->ShowDamage(1, {0, 0, 0}, E_Type_NumColor::hurt);
    w.Play(0.55);
    auto x = [](DamageText* d) { return dynamic_cast<engine::RectTransform*>(d->transform())->anchoredPosition().x; };
    EXPECT_NE(x(a), x(b));
}

TEST_F(Numbers, OnAnOverlayCanvasACombatantsPositionIsUsedAsItIsWhateverTheCamera) {
    // The battle's camera is zoomed out; going through it would throw the number off the screen.
    engine::Camera::main()->orthographicSize = 200;
    DamageText* number = Make();
    number->ShowDamage(5, {480, 648, 0}, E_Type_NumColor::hurt);
    // This reads the world position, not the anchored one, so it compares directly with the point
    // passed in: (480, 648) must come back unchanged despite the camera size of 200.
    engine::Vector3 at = number->transform()->position();
    EXPECT_NEAR(at.x, 480.f, 0.01f);
    EXPECT_NEAR(at.y, 648.f, 0.01f);
}
