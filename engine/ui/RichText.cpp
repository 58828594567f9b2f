/*
 * Turns text with color, size and bold tags into runs of uniform style. Tokenise splits the input
 * into literals and recognised tags, Match marks the tags that have a partner, and ParseRichText
 * walks the tokens in order, keeping the current style on stacks. Whatever is not recognised or
 * not paired stays in the output as typed. Tokens are views into the input, which must stay alive
 * until the runs have been built.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <utility>

namespace engine {

namespace {

enum class TagKind { Color, Size, Bold };

// A tag's source keeps its angle brackets so that an unmatched tag can be shown as text. color and
// size carry a value just for opening tags of those kinds.
struct Token {
    bool tag = false;  // false: literal text
    bool closing = false;
    bool matched = false;
    TagKind kind = TagKind::Bold;
    Color color;
    int size = 0;
    std::string_view source;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view Unquoted(std::string_view v) {
    // The length check keeps a lone quote from counting as both ends of a pair.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

// The inside of "<...>" as a tag, or false when it is none of ours.
bool ReadTag(std::string_view inside, Token& t) {
    t.closing = !inside.empty() && inside[0] == '/';
    if (t.closing) inside.remove_prefix(1);
    // Without '=' the name is the whole inside, which is how hasValue tells "size" from "size=".
    // In "color=#ff0000" the name ends at 5 and the value starts at 6.
    std::string_view name = inside.substr(0, inside.find('='));
    const bool hasValue = name.size() < inside.size();
    std::string_view value = hasValue ? Unquoted(inside.substr(name.size() + 1)) : std::string_view{};
    if (t.closing && hasValue) return false;
    if (name == "b") {
        t.kind = TagKind::Bold;
        return !hasValue;
    }
    if (name == "color") {
        t.kind = TagKind::Color;
        return t.closing || (hasValue && ParseRichTextColor(value, t.color));
    }
    if (name == "size") {
        t.kind = TagKind::Size;
        if (t.closing) return true;
        if (!hasValue || value.empty()) return false;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), t.size);
        // The whole value must be a positive number: "12px" stops at the p, an overflowing number
        // sets ec, and 0 fails the last test.
        return ec == std::errc{} && end == value.data() + value.size() && t.size > 0;
    }
    return false;
}

std::vector<Token> Tokenise(std::string_view text) {
    std::vector<Token> tokens;
    // literalFrom marks the start of text not yet emitted and at is the search position. An
    // unknown tag advances at alone, so its characters join the literal around it.
    size_t literalFrom = 0, at = 0;
    auto flushLiteral = [&](size_t upTo) {
        if (upTo <= literalFrom) return;
        Token& literal = tokens.emplace_back();
        literal.source = text.substr(literalFrom, upTo - literalFrom);
    };
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const size_t close = text.find('>', at + 1);
        if (close == std::string_view::npos) break;
        const size_t nextOpen = text.find('<', at + 1);
        // With no further '<', nextOpen is npos, the largest size_t, and the test fails as needed.
        if (nextOpen < close) {  // "a < b <b>": the first '<' is plain text
            at = nextOpen;
            continue;
        }
        Token t;
        if (ReadTag(text.substr(at + 1, close - at - 1), t)) {
            flushLiteral(at);
            t.tag = true;
            t.source = text.substr(at, close - at + 1);
            tokens.push_back(t);
            literalFrom = close + 1;
        }
        at = close + 1;
    }
    flushLiteral(text.size());
    return tokens;
}

// Pairs each closing tag with the latest unpaired opening tag of its kind.
void Match(std::vector<Token>& tokens) {
    // One stack for each TagKind, indexed by its value, so a new kind needs a larger array.
    // Separate stacks let kinds overlap: in "<b><size=20>x</b></size>" both pairs match. In
    // "<b><b>x</b>" the inner opening tag is paired and the outer one stays text.
    std::array<std::vector<size_t>, 3> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (!t.tag) continue;
        auto& stack = open[size_t(t.kind)];
        if (!t.closing) {
            stack.push_back(i);
        } else if (!stack.empty()) {
            tokens[stack.back()].matched = true;
            t.matched = true;
            stack.pop_back();
        }
    }
}

}  // namespace

// Hex digits may be in either case, but names must match exactly. out is written only on success.
bool ParseRichTextColor(std::string_view value, Color& out) {
    if (!value.empty() && value[0] == '#') {
        value.remove_prefix(1);
        if (value.size() != 6 && value.size() != 8) return false;
        // Alpha starts at 1 for the six-digit form: "#ff8000" gives 1, 128/255 (about 0.502), 0
        // and alpha 1.
        float channel[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < value.size(); i += 2) {
            const int hi = HexDigit(value[i]), lo = HexDigit(value[i + 1]);
            if (hi < 0 || lo < 0) return false;
            channel[i / 2] = float(hi * 16 + lo) / 255.f;
        }
        out = {channel[0], channel[1], channel[2], channel[3]};
        return true;
    }
    static constexpr std::pair<std::string_view, Color> kNames[] = {
        {"black", {0, 0, 0}},          {"blue", {0, 0, 1}},        {"cyan", {0, 1, 1}},
        {"gray", {0.5f, 0.5f, 0.5f}},  {"grey", {0.5f, 0.5f, 0.5f}}, {"green", {0, 1, 0}},
        {"magenta", {1, 0, 1}},        {"orange", {1, 0.647f, 0}}, {"purple", {0.5f, 0, 0.5f}},
        {"red", {1, 0, 0}},            {"white", {1, 1, 1}},       {"yellow", {1, 1, 0}},
    };
    for (const auto& [name, color] : kNames)
        if (value == name) {
            out = color;
            return true;
        }
    return false;
}

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, int baseSize) {
    std::vector<Token> tokens = Tokenise(text);
    Match(tokens);
    // The base style sits at the bottom of each stack. Since only matched tags push or pop, each
    // pop removes an earlier push and back() stays valid.
    std::vector<Color> colors{baseColor};
    std::vector<int> sizes{baseSize};
    int bold = 0;
    std::vector<TextRun> runs;
    for (const Token& t : tokens) {
        if (t.tag && t.matched) {
            switch (t.kind) {
                case TagKind::Color:
                    if (t.closing) colors.pop_back();
                    else colors.push_back(t.color);
                    break;
                case TagKind::Size:
                    if (t.closing) sizes.pop_back();
                    else sizes.push_back(t.size);
                    break;
                // A counter rather than a flag, so nested bold ends with the outermost closing
                // tag.
                case TagKind::Bold: bold += t.closing ? -1 : 1; break;
            }
            continue;
        }
        TextRun style{{}, colors.back(), sizes.back(), bold > 0};
        // Neighbours of equal style are merged, so "a<b></b>c" gives the single run "ac".
        if (!runs.empty() && runs.back().color == style.color && runs.back().size == style.size &&
            runs.back().bold == style.bold) {
            runs.back().text += t.source;
        } else {
            style.text = t.source;
            runs.push_back(std::move(style));
        }
    }
    return runs;
}

// Only paired tags disappear; an unmatched or unknown tag is still in the result.
std::string PlainText(std::string_view text) {
    std::string out;
    for (const TextRun& r : ParseRichText(text)) out += r.text;
    return out;
}

}  // namespace engine
