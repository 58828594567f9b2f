// A run's share code: what goes in comes out, and a code that was changed, cut, or written by another
// version is refused with a sentence, never read in part.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

// Builds a small tape by hand and sends it through the share code's encoder and decoder, then
// through the panel that shows and copies a code. The refusal tests work at two depths: some
// damage the finished text, others wrap hand-written tape bytes so that only the checks on the
// fields can refuse them. Decoding also depends on the resource root in force, so a test that
// changes the root has to put it back. The strip test needs a running scene and real pointer
// input.
RunTape SmallTape() {
    RunTape tape;
    tape.seedName = "山河ABC";
    tape.seedNameGiven = true;
    tape.rngSeed = -123456;
    // The end lies past the last recorded frame (8999), and the frame indexes below rise strictly:
    // 0, 3, 5, 700, 8999. The decoder refuses a tape that breaks either rule, so keep both when
    // adding frames.
    tape.endFrame = 9000;
    using engine::KeyCode;
    // The event's fields go in the order key, down, isMove, pos, gone. A move carries no key, and
    // a key event carries no position.
    auto move = [](float x, float y) { return engine::InputEvent{KeyCode::None, false, true, {x, y}, false}; };
    auto key = [](KeyCode k, bool down) { return engine::InputEvent{k, down, false, {}, false}; };
    const engine::InputEvent gone{KeyCode::None, false, false, {}, true};
    tape.frames.push_back({0, {{move(960.5f, 540.25f)}, {}, {}}});
    tape.frames.push_back({3, {{key(KeyCode::Mouse0, true)}, {}, {}}});
    tape.frames.push_back({5, {{key(KeyCode::Mouse0, false), gone}, {}, {}}});
    // One third has no finite binary fraction, so this position cannot lie on a binary grid,
    // unlike the halves and quarters of the first move. The frame also covers a negative
    // coordinate, a negative scroll and text outside ASCII.
    tape.frames.push_back({700, {{move(1.0f / 3, -7)}, {0, -2}, "种子"}});
    tape.frames.push_back({8999, {{key(KeyCode::Return, true)}, {}, {}}});
    return tape;
}

TEST(ShareCode, ATapeComesBackAsItWent) {
    const RunTape tape = SmallTape();
    const std::string code = EncodeShareCode(tape);
    EXPECT_TRUE(code.starts_with("TD"));
    EXPECT_TRUE(LooksLikeShareCode(code));
    // Blanks in front, inside and behind imitate a code wrapped by a chat or mail program; the
    // decoder has to drop them before it reads.
    const ShareCodeRead read = DecodeShareCode(" " + code.substr(0, 10) + "\n" + code.substr(10) + "\n");  // as pasted
    ASSERT_TRUE(read.tape) << read.error;
    const RunTape& back = *read.tape;
    EXPECT_EQ(back.seedName, tape.seedName);
    EXPECT_TRUE(back.seedNameGiven);
    EXPECT_EQ(back.rngSeed, tape.rngSeed);
    EXPECT_EQ(back.endFrame, tape.endFrame);
    // The sizes must agree before the loop, which indexes both tapes by the same number.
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
    // The replacement depends on the character found, so the code differs from the good one even
    // where an 'x' already stood.
    changed[code.size() / 2] = changed[code.size() / 2] == 'x' ? 'y' : 'x';
    // The version sits in the first byte after the prefix: "TD" + base64 of 0x01 starts with "AQ".
    std::string otherVersion = code;
    // In base64 'A' is 000000 and 'g' is 100000, so the first eight bits become 00000010, version
    // 2. The checksum is not made anew here, yet the version has to be the reason given.
    otherVersion[2] = 'A';
    otherVersion[3] = 'g';  // 0x02
    // Each case names a piece of the sentence the player should get. "TDAQ" decodes to the single
    // byte 0x01, a known version with nothing behind it, so it must be called incomplete and not
    // foreign.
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
        // Only a fragment is searched for, so the sentence around it may be reworded without
        // touching the table.
        EXPECT_NE(read.error.find(c.says), std::string::npos) << c.what << ": " << read.error;
    }
}

// The same taps on other templates would press other things: a code made on other content is refused.
TEST(ShareCode, ACodeOfOtherContentIsRefused) {
    // The code has to be made before the root changes, since it is bound to the content in force
    // at that moment.
    const std::string code = EncodeShareCode(SmallTape());
    const std::filesystem::path other = std::filesystem::temp_directory_path() / "tickdeck-other-content";
    std::filesystem::create_directories(other);
    // The stream is a temporary that closes at the end of this statement, so the template is fully
    // on disk before the root points at it.
    std::ofstream(other / "Button.json") << R"({ "name": "Button" })";
    const std::filesystem::path ours = engine::Resources::root();
    engine::Resources::SetRoot(other);
    const ShareCodeRead read = DecodeShareCode(code);
    // Our own root comes back before the folder is deleted and before the last check, which
    // decodes the same code again.
    engine::Resources::SetRoot(ours);
    std::filesystem::remove_all(other);
    EXPECT_FALSE(read.tape);
    EXPECT_NE(read.error.find("另一版"), std::string::npos) << read.error;
    EXPECT_TRUE(DecodeShareCode(code).tape) << "on its own content it reads";
}

// A code whose checksum holds may still carry a tape no game wrote: each field is checked.
TEST(ShareCode, ATapeNoGameWroteIsRefusedWhateverItsChecksum) {
    // Nine bytes: name length 3, "abc", flags 0, and the seed 5 in four bytes, low byte first. The
    // length is passed because the bytes contain zeros, where a plain C string would end. The
    // literal is split after \x03 because a, b and c are hex digits and would join the escape.
    auto head = [](std::string rest) { return std::string("\x03" "abc" "\x00" "\x05\x00\x00\x00", 9) + rest; };
    // Numbers are stored seven bits a byte, low part first: 80 80 40 is 64 * 16384 = 1048576, the
    // megabyte name. After the head come the end frame (\x10 is 16), the frame count, and for each
    // frame its step, event count, events and a flag byte. A step of \x20 is 32, past the end at
    // 16. The bytes 00 00 c0 7f are a float that is not a number.
    const struct {
        const char* what;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"cut before the end frame", std::string("\x03" "abc" "\x00", 5), "提前结束"},
        {"a seed name of a megabyte", std::string("\x80\x80\x40", 3), "种子名"},
        {"an unknown flag", std::string("\x00\x07\x05\x00\x00\x00\x10\x00", 8), "标记"},
        {"an end past a day of frames", head(std::string("\xff\xff\xff\x0f\x00", 5)), "结束的帧"},
        {"more frames than the run has", head(std::string("\x10\x40", 2)), "帧数"},
        {"a frame past the end", head(std::string("\x10\x01\x20\x00\x00", 5)), "次序"},
        {"two frames at one index", head(std::string("\x10\x02\x01\x00\x00\x00\x00\x00", 8)), "次序"},
        {"an unknown kind of input", head(std::string("\x10\x01\x01\x01\x09\x00", 6)), "输入不认识"},
        {"a key no keyboard has", head(std::string("\x10\x01\x01\x01\x02\x7f\x00", 7)), "按键"},
        {"a pointer far off the screen", head(std::string("\x10\x01\x01\x01\x00\xfe\xff\xff\xff\x0f\x00\x00", 12)), "指针"},
        {"a pointer at no number", head(std::string("\x10\x01\x01\x01\x01\x00\x00\xc0\x7f\x00\x00\x00\x00\x00", 14)), "合理"},
        {"a text longer than it says", head(std::string("\x10\x01\x01\x00\x02\x09" "ab", 8)), "提前结束"},
        {"bytes after the tape", head(std::string("\x10\x00\x00", 3)), "多出"},
    };
    for (const auto& c : cases) {
        // The wrapping is valid for whatever bytes it gets, so a refusal here comes from the
        // tape's own fields.
        const ShareCodeRead read = DecodeShareCode(WrapShareCode(c.bytes));
        EXPECT_FALSE(read.tape) << c.what;
        // This opening sets a refusal of the content apart from one over the checksum, the version
        // or the prefix.
        EXPECT_TRUE(read.error.starts_with("分享码的内容不合规矩：")) << c.what << ": " << read.error;
        EXPECT_NE(read.error.find(c.says), std::string::npos) << c.what << ": " << read.error;
    }
    // The same head with an empty tape is a tape.
    EXPECT_TRUE(DecodeShareCode(WrapShareCode(head(std::string("\x10\x00", 2)))).tape);
}

TEST(ShareCode, TheStripShortensALongCodeVisibly) {
    EXPECT_EQ(ShareCodePanel::Shortened("TDshort"), "TDshort");
    // 2 + 300 + 12 characters make the 314 that the shortened text must report.
    const std::string longCode = "TD" + std::string(300, 'a') + "zzzzzzzzzzzz";
    const std::string shown = ShareCodePanel::Shortened(longCode);
    // size() counts bytes, and the ellipsis and each Chinese character take three in UTF-8, so
    // fewer than 100 bytes is fewer characters still.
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
    // Text left by an earlier copy could otherwise pass for the result of this one.
    engine::Clipboard::standIn.clear();
    {
        // The world lives in an inner block so that it is gone before the services are reset at
        // the end.
        testing_support::HeadlessWorld w;
        w.LoadScene("GameOver");
        w.Play(4);
        // The 200 extra characters make the code far longer than the strip shows, so copying the
        // visible text instead of the stored code would fail the comparison.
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
        // The pointer arrives first, then the button goes down and up in frames of their own, so
        // the interface sees a full tap on CopyBtn.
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
