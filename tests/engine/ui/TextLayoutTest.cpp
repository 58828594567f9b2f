// Breaking label text into lines and fitting it to its rectangle, measured by a stand-in whose widths
// are easy to count: a CJK character is one em, a Latin letter or digit half an em, a space a quarter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EmojiSplit.h"
#include "engine/ui/TextLayout.h"

namespace {

using namespace engine;

class CountingMeasurer : public TextMeasurer {
public:
    bool Metrics(const Font*, int pixelSize, bool, LineMetrics& out) override {
        out.ascent = pixelSize * 0.8f;
        out.lineSkip = pixelSize * 1.25f;
        return true;
    }
    float Width(std::string_view text, const Font*, int pixelSize, bool, bool) override {
        float em = 0;
        for (size_t i = 0; i < text.size();) {
            const char32_t c = NextCodePoint(text, i);
            em += c == ' ' ? 0.25f : c < 0x80 ? 0.5f : 1.f;
        }
        return em * static_cast<float>(pixelSize);
    }
};

std::vector<std::string> Lines(const TextLayout& l) {
    std::vector<std::string> out;
    for (const TextLine& line : l.lines) {
        std::string s;
        for (size_t k = line.begin; k < line.end; ++k) s += l.Text(l.atoms[k]);
        out.push_back(s);
    }
    return out;
}

TextLayoutRequest Request(std::string_view text, int size, float width) {
    TextLayoutRequest r;
    r.text = text;
    r.fontSize = size;
    r.maxWidth = width;
    return r;
}

}  // namespace

TEST(EmojiSplit, EmojiSequencesAreTheirOwnPieces) {
    auto pieces = SplitEmoji("攻击😀👍🏽力量❤️x👨‍👩‍👧");
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_EQ(pieces[0].text, "攻击");
    EXPECT_EQ(pieces[1].text, "😀👍🏽");
    EXPECT_EQ(pieces[2].text, "力量");
    EXPECT_EQ(pieces[3].text, "❤️");  // the variation selector stays with its heart
    EXPECT_EQ(pieces[4].text, "x");
    EXPECT_EQ(pieces[5].text, "👨‍👩‍👧");  // joined by zero-width joiners
    EXPECT_TRUE(pieces[1].emoji && pieces[3].emoji && pieces[5].emoji);
    EXPECT_FALSE(pieces[0].emoji || pieces[2].emoji || pieces[4].emoji);
    EXPECT_EQ(SplitEmoji("→★ 第1层").size(), 1u);  // arrows and stars are the CJK face's
}

TEST(TextLayout, ChineseBreaksAnywhereButPunctuationAndWordsStayPut) {
    CountingMeasurer m;
    struct Case {
        const char* text;
        float width;  // in ems of a 10-pixel font
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"造成五点伤害", 4, {"造成五点", "伤害"}},
        {"造成五点，伤害", 4, {"造成五", "点，伤害"}},  // the comma never starts a line: 点 goes down with it
        {"获得（阴）", 3, {"获得", "（阴）"}},  // nor does an opening bracket end one
        {"，，，，，", 2, {"，，，，，"}},                 // nothing to carry: the punctuation runs on
        {"造成12点伤害", 4, {"造成12点", "伤害"}},
        {"deal damage now", 4, {"deal ", "damage ", "now"}},  // a line breaks after its space
        {"甲乙\n丙", 10, {"甲乙", "丙"}},
    };
    for (const Case& c : cases) {
        TextLayout l = LayOutText(Request(c.text, 10, c.width * 10), m);
        EXPECT_EQ(Lines(l), c.lines) << c.text;
        if (c.lines.size() < 2) continue;  // a text that cannot break runs on
        for (const TextLine& line : l.lines) EXPECT_LE(line.width, c.width * 10) << c.text;
    }
    TextLayout one = LayOutText(Request("造成五点伤害", 10, 40), m);
    EXPECT_FLOAT_EQ(one.width, 40);
    EXPECT_FLOAT_EQ(one.height, 25);  // two lines of 12.5

    TextLayoutRequest noWrap = Request("造成五点伤害", 10, 40);
    noWrap.wrap = false;
    EXPECT_EQ(LayOutText(noWrap, m).lines.size(), 1u);
    noWrap.scale = 2;  // output pixels twice the label's
    EXPECT_FLOAT_EQ(LayOutText(noWrap, m).width, 120);
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatFitsBetweenTheMinimumAndTheSetSize) {
    CountingMeasurer m;
    // Twelve characters in a box 60 wide and 40 high.
    const std::string text = "对敌人造成六点伤害并眩晕";
    TextLayoutRequest r = Request(text, 30, 60);
    auto fits = [&](int size) {
        TextLayoutRequest at = r;
        at.shrink = static_cast<float>(size) / 30.f;
        TextLayout l = LayOutText(at, m);
        return l.width <= 60.5f && l.height <= 40.5f;
    };
    const int size = FitFontSize(r, 40, 8, m);
    EXPECT_LT(size, 30);
    EXPECT_TRUE(fits(size));
    EXPECT_FALSE(fits(size + 1));
    EXPECT_EQ(size, 10);  // six characters a line in two lines; at 11 px five a line need three, 41.25 high

    EXPECT_EQ(FitFontSize(Request("攻击", 30, 200), 50, 8, m), 30) << "a text that fits keeps its size";
    EXPECT_EQ(FitFontSize(r, 40, 20, m), 20) << "never below the minimum, even when it overflows";

    TextLayoutRequest single = Request("普通攻击普通攻击", 30, 100);
    single.wrap = false;
    EXPECT_EQ(FitFontSize(single, 40, 8, m), 12) << "a label that does not wrap shrinks to its width";

    // Tagged sizes shrink with the label.
    TextLayoutRequest rich = Request("<size=40>大</size>小", 20, 30);
    rich.wrap = false;
    const int fitted = FitFontSize(rich, 100, 4, m);
    EXPECT_EQ(fitted, 10);  // 40 + 20 = 60 wide at the set size; half of it fits
    rich.shrink = fitted / 20.f;
    TextLayout l = LayOutText(rich, m);
    EXPECT_EQ(l.pixelSizes, (std::vector<int>{20, 10}));
}
