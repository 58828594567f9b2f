// The gallery scene from the real asset tree: it builds, runs its tweens and numbers, and draws.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/RenderList.h"
#include "engine/render/RenderListBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "game/battle/DamageText.h"
#include "tests/game/framework/FrameworkFixture.h"

// Lets the scene run for a fixed time, then looks at it from two sides: the live tweens and number
// objects, and the draw commands built from them, recognised by text and sprite name.
TEST_F(FrameworkTest, TheGalleryShowsEveryPieceWithoutAnError) {
    engine::Resources::SetRoot(TICKDECK_ASSET_DIR);
    w.LoadScene("Gallery");
    // 1.2 s lies just past the 1.1 s life of the first row of numbers, so only the second row's
    // eight are left to count.
    w.Play(1.2);
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
    EXPECT_GE(engine::DOTween::TotalActiveTweens(), 7) << "a running tween of each kind";
    EXPECT_EQ(engine::GameObject::Find("Canvas")->GetComponentsInChildren<DamageText>().size(), 8u)
        << "the first row of numbers has gone after its 1.1 s, the second rises";

    engine::RenderList list;
    engine::BuildRenderList(list);
    int digits = 0;
    bool title = false;
    for (const auto& c : list.commands) {
        if (c.kind == engine::DrawKind::Text && c.text.find("界面一览") != std::string::npos) title = true;
        if (c.kind == engine::DrawKind::Quad && c.sprite && c.sprite->name.find("_Card_value_") != std::string::npos) ++digits;
    }
    EXPECT_TRUE(title);
    EXPECT_EQ(digits, 30) << "ten digits of each of the three sheets";
}
