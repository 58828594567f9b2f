// Label markup: runs of one style, and tags that are not ours shown as written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "support/HeadlessWorld.h"

using namespace engine;

namespace engine {
// Lives in the namespace of TextRun so that GoogleTest finds it by argument lookup and prints
// readable runs, also inside a vector, when a check fails.
static void PrintTo(const TextRun& r, std::ostream* os) {
    *os << "{\"" << r.text << "\" " << r.color.r << "," << r.color.g << "," << r.color.b << "," << r.color.a
        << " size " << r.size << (r.bold ? " bold" : "") << "}";
}
}  // namespace engine

namespace {

// The channels all differ, so a run that lost the base colour or mixed up its channels stands out.
constexpr Color kBase{0.2f, 0.3f, 0.4f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr int kSize = 30;

// The defaults are the base style passed to the parser, so a case spells out only what its tags
// change.
TextRun Run(std::string text, Color color = kBase, int size = kSize, bool bold = false) {
    return {std::move(text), color, size, bold};
}

// The runs are listed in text order. Neighbouring pieces of one style form a single run, and empty
// text gives none.
struct Case {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
};

// A closing tag pairs with the nearest open tag of its own kind, even across another kind. In
// "<b>x<b>y</b>" the second opening takes the closing, so the first is left as text.
const Case kCases[] = {
    {"Plain", "伤害 6", {Run("伤害 6")}},
    {"Empty", "", {}},
    {"HexColourInTheMiddle", "a<color=#ff0000>b</color>c", {Run("a"), Run("b", kRed), Run("c")}},
    {"HexColourWithAlpha", "<color=#00FF0080>x</color>", {Run("x", {0, 1, 0, 128 / 255.f})}},
    {"NamedColourWithBoldInside", "<color=red>r<b>rb</b></color>", {Run("r", kRed), Run("rb", kRed, kSize, true)}},
    {"NestedSizes", "<size=40>A<size=20>b</size>C</size>", {Run("A", kBase, 40), Run("b", kBase, 20), Run("C", kBase, 40)}},
    {"NestedBoldMerges", "<b><b>x</b>y</b>z", {Run("xy", kBase, kSize, true), Run("z")}},
    {"CrossedTagsCloseTheirOwnKind", "<b><color=red>x</b>y</color>", {Run("x", kRed, kSize, true), Run("y", kRed)}},
    {"UnclosedShownAsWritten", "<b>x", {Run("<b>x")}},
    {"OneOfTwoOpeningsUnclosed", "<b>x<b>y</b>", {Run("<b>x"), Run("y", kBase, kSize, true)}},
    {"StrayClosingShownAsWritten", "x</b><b>y</b>", {Run("x</b>"), Run("y", kBase, kSize, true)}},
    {"UnknownTag", "<i>x</i>", {Run("<i>x</i>")}},
    {"BadHexDigits", "<color=#ggg000>x</color>", {Run("<color=#ggg000>x</color>")}},
    {"UnknownColourName", "<color=teal>x</color>", {Run("<color=teal>x</color>")}},
    {"SizeNotAPositiveNumber", "<size=0>a</size><size=1x>b</size>", {Run("<size=0>a</size><size=1x>b</size>")}},
    {"LessThanSignBeforeATag", "a < b <b>c</b>", {Run("a < b "), Run("c", kBase, kSize, true)}},
    {"BracketNeverClosed", "x <b", {Run("x <b")}},
};

class RichTextRuns : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(RichTextRuns, Parse) {
    const Case& c = GetParam();
    const std::vector<TextRun> runs = ParseRichText(c.text, kBase, kSize);
    // Must stop the test on a mismatch, since the loop indexes both vectors by the same position.
    ASSERT_EQ(runs.size(), c.runs.size()) << ::testing::PrintToString(runs);
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, c.runs[i].text) << i;
        // Colours get a tolerance because hex digits are turned into fractions, such as 80 into
        // 128 / 255; size and weight must match exactly.
        EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-6) << i;
        EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-6) << i;
        EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-6) << i;
        EXPECT_EQ(runs[i].size, c.runs[i].size) << i;
        EXPECT_EQ(runs[i].bold, c.runs[i].bold) << i;
    }
}

// The case name becomes part of the test name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, RichTextRuns, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextPlain, TagsGoStrayOnesStay) {
    EXPECT_EQ(PlainText("造成<color=#ff0000>6</color>点<b>伤害</b>"), "造成6点伤害");
    // The closing tag has no opening before it and the size tag is never closed, so both count as
    // text and the string comes back unchanged.
    EXPECT_EQ(PlainText("x</b> <size=20>y"), "x</b> <size=20>y");
}

TEST(RichTextLabel, LabelRunsFollowItsColourSizeAndRichTextSwitch) {
    testing_support::HeadlessWorld w;
    auto* label = GameObject::Create("Label")->AddComponent<Text>();
    label->text = "<b>x</b>y";
    label->color = kRed;
    // The label's own colour and size play the part of the base style, so both runs carry them and
    // only the weight differs.
    label->fontSize = 50;
    EXPECT_EQ(label->Runs(), (std::vector<TextRun>{{"x", kRed, 50, true}, {"y", kRed, 50, false}}));
    // With markup off, the whole string is one plain run, tags included. Runs() follows the field
    // without a world step.
    label->richText = false;
    EXPECT_EQ(label->Runs(), (std::vector<TextRun>{{"<b>x</b>y", kRed, 50, false}}));
}
