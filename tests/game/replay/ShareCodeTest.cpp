// A run's share code: what goes in comes out, and a code that was changed, cut, or written by another
// version is refused with a sentence, never read in part.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/UIManager.h"
#include "game/replay/ShareCode.h"
#include "game/replay/ShareCodePanel.h"
#include "support/HeadlessWorld.h"
#include "support/Picture.h"
#include "tests/game/GameServices.h"

namespace {

RunTape SmallTape() {
    RunTape tape;
    tape.seedName = "山河ABC";
    tape.seedNameGiven = true;
    tape.rngSeed = -123456;
    tape.endFrame = 9000;
    using engine::KeyCode;
    auto move = [](float x, float y) { return engine::InputEvent{KeyCode::None, false, true, {x, y}, false}; };
    auto key = [](KeyCode k, bool down) { return engine::InputEvent{k, down, false, {}, false}; };
    const engine::InputEvent gone{KeyCode::None, false, false, {}, true};
    tape.frames.push_back({0, {{move(960.5f, 540.25f)}, {}, {}}});
    tape.frames.push_back({3, {{key(KeyCode::Mouse0, true)}, {}, {}}});
    tape.frames.push_back({5, {{key(KeyCode::Mouse0, false), gone}, {}, {}}});
    tape.frames.push_back({700, {{move(1.0f / 3, -7)}, {0, -2}, "种子"}});
    tape.frames.push_back({8999, {{key(KeyCode::Return, true)}, {}, {}}});
    return tape;
}

TEST(ShareCode, ATapeComesBackAsItWent) {
    const RunTape tape = SmallTape();
    const std::string code = EncodeShareCode(tape);
    EXPECT_TRUE(code.starts_with("TD"));
    EXPECT_TRUE(LooksLikeShareCode(code));
    const ShareCodeRead read = DecodeShareCode(" " + code.substr(0, 10) + "\n" + code.substr(10) + "\n");  // as pasted
    ASSERT_TRUE(read.tape) << read.error;
    const RunTape& back = *read.tape;
    EXPECT_EQ(back.seedName, tape.seedName);
    EXPECT_TRUE(back.seedNameGiven);
    EXPECT_EQ(back.rngSeed, tape.rngSeed);
    EXPECT_EQ(back.endFrame, tape.endFrame);
    ASSERT_EQ(back.frames.size(), tape.frames.size());
    for (size_t i = 0; i < tape.frames.size(); ++i) {
        const auto &a = tape.frames[i], &b = back.frames[i];
        EXPECT_EQ(a.frame, b.frame);
        EXPECT_EQ(a.input.scroll, b.input.scroll);
        EXPECT_EQ(a.input.text, b.input.text);
        ASSERT_EQ(a.input.events.size(), b.input.events.size());
        for (size_t k = 0; k < a.input.events.size(); ++k) {
            const auto &x = a.input.events[k], &y = b.input.events[k];
            EXPECT_EQ(x.key, y.key);
            EXPECT_EQ(x.down, y.down);
            EXPECT_EQ(x.isMove, y.isMove);
            EXPECT_EQ(x.gone, y.gone);
            EXPECT_EQ(x.pos, y.pos) << "positions come back to the bit, on the grid or off it";
        }
    }
}

TEST(ShareCode, ABadCodeIsRefusedWithAReason) {
    const std::string code = EncodeShareCode(SmallTape());
    std::string changed = code;
    changed[code.size() / 2] = changed[code.size() / 2] == 'x' ? 'y' : 'x';
    // The version sits in the first byte after the prefix: "TD" + base64 of 0x01 starts with "AQ".
    std::string otherVersion = code;
    otherVersion[2] = 'A';
    otherVersion[3] = 'g';  // 0x02
    const struct {
        const char* what;
        std::string code;
        const char* says;
    } cases[] = {
        {"empty", "   ", "空"},
        {"not ours", "HELLO" + code.substr(2), "TD 开头"},
        {"a changed character", changed, "校验"},
        {"a cut end", code.substr(0, code.size() - 5), "校验"},
        {"cut to the head", code.substr(0, 6), "不完整"},
        {"a character no code has", code.substr(0, 12) + "*" + code.substr(12), "字符"},
        {"another version", otherVersion, "第 2 版"},
        {"a code of nothing but a version", "TDAQ", "不完整"},
    };
    for (const auto& c : cases) {
        const ShareCodeRead read = DecodeShareCode(c.code);
        EXPECT_FALSE(read.tape) << c.what;
        EXPECT_NE(read.error.find(c.says), std::string::npos) << c.what << ": " << read.error;
    }
}

TEST(ShareCode, TheStripShortensALongCodeVisibly) {
    EXPECT_EQ(ShareCodePanel::Shortened("TDshort"), "TDshort");
    const std::string longCode = "TD" + std::string(300, 'a') + "zzzzzzzzzzzz";
    const std::string shown = ShareCodePanel::Shortened(longCode);
    EXPECT_LT(shown.size(), 100u);
    EXPECT_NE(shown.find("…"), std::string::npos);
    EXPECT_TRUE(shown.starts_with("TDaaaa"));
    EXPECT_NE(shown.find("zzzzzzzzzzzz（共 314 字）"), std::string::npos);
}

// At the closing text the strip lies along the bottom; its button, tapped, puts the whole code on the
// clipboard.
TEST(ShareCodeStrip, TheCopyButtonPutsTheWholeCodeOnTheClipboard) {
    game_test::ResetServices();
    engine::Resources::SetRoot(TICKDECK_ASSET_DIR);
    engine::Clipboard::standIn.clear();
    {
        testing_support::HeadlessWorld w;
        w.LoadScene("GameOver");
        w.Play(4);
        const std::string code = EncodeShareCode(SmallTape()) + std::string(200, 'Q');
        UIManager::GetInstance().ShowPanel<ShareCodePanel>(kShareCodePanel, E_UI_Layer::Top,
                                                           [code](ShareCodePanel* p) { p->SetCode(code); });
        w.Step(3);
        auto* panel = UIManager::GetInstance().GetPanel<ShareCodePanel>(kShareCodePanel);
        ASSERT_NE(panel, nullptr);
        const engine::Rect strip = static_cast<engine::RectTransform*>(panel->transform()->Find("Strip"))->WorldRect();
        EXPECT_EQ(strip.y, 0);
        EXPECT_EQ(strip.height, 160);
        EXPECT_EQ(strip.width, 1920);
        const engine::Rect button =
            static_cast<engine::RectTransform*>(panel->transform()->Find("Strip/CopyBtn"))->WorldRect();
        engine::Input::QueuePointer({button.x + button.width / 2, button.y + button.height / 2});
        w.Step();
        engine::Input::QueueKey(engine::KeyCode::Mouse0, true);
        w.Step();
        engine::Input::QueueKey(engine::KeyCode::Mouse0, false);
        w.Step(2);
        EXPECT_EQ(engine::Clipboard::GetText(), code);
        EXPECT_EQ(panel->GetControl<engine::Text>("CopyLabel")->text, "已复制");
        EXPECT_TRUE(testing_support::SavePicture("share-strip"));
        for (const auto& e : w.Errors()) ADD_FAILURE() << e;
    }
    game_test::ResetServices();
}

}  // namespace
