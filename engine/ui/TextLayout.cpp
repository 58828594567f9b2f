/*
 * Turns a label's text into positioned lines without painting anything. Rich text becomes runs,
 * Tokenize cuts each run into atoms that are never split, and LayOutText measures the atoms and
 * packs them greedily into lines, all in output pixels. Atoms refer to their run by index and byte
 * offset, so the runs' text must stay unchanged for as long as the atoms are used. FitFontSize
 * repeats the whole layout at different shrink factors until it finds the size that fits.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/EmojiSplit.h"

namespace engine {

namespace {

// Tokenize makes each code point in these ranges an atom of its own, so a line may break on either
// side of it. Full-width punctuation has to be covered too, or marks such as "，" would join the
// word before them and NoLineStart would not see them.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Closing punctuation never starts a line; it hangs past the edge instead.
bool NoLineStart(std::string_view atom) {
    // The ASCII marks matter after a CJK character or a space, where they begin an atom. In
    // "word," the comma is already part of the word's atom.
    static constexpr std::string_view kClosing[] = {"，", "。", "、", "；", "：", "？", "！", "）", "》", "」", "』",
                                                    "】", "”", "’", "…", ",", ".", ";", ":", "?", "!", ")"};
    for (std::string_view c : kClosing)
        if (atom.starts_with(c)) return true;
    return false;
}

// Opening brackets and quotes never end a line; they go down with what they open.
bool NoLineEnd(std::string_view atom) {
    static constexpr std::string_view kOpening[] = {"（", "《", "「", "『", "【", "“", "‘", "("};
    for (std::string_view c : kOpening)
        if (atom == c) return true;
    return false;
}

// Appends the atoms of one run. Offsets count bytes from the start of the run's text, not of the
// piece, which works because the pieces are views into that text. For example "ab 中" gives
// Word(0,2), Space(2,1) and Word(3,3), the last being three UTF-8 bytes long.
void Tokenize(std::string_view text, size_t run, std::vector<TextAtom>& out) {
    const char* base = text.data();
    auto offset = [base](std::string_view part) { return static_cast<size_t>(part.data() - base); };
    for (const TextPiece& piece : SplitEmoji(text)) {
        if (piece.emoji) {
            out.push_back({run, offset(piece.text), piece.text.size(), TextAtom::Emoji});
            continue;
        }
        std::string_view s = piece.text;
        const size_t at0 = offset(s);
        size_t i = 0, word = std::string_view::npos;
        // A Latin word stays open, with its start in word, until a space, line break, CJK
        // character or the end of the piece closes it. With no word open this does nothing, so it
        // can be called at every boundary.
        auto endWord = [&](size_t at) {
            if (word != std::string_view::npos) out.push_back({run, at0 + word, at - word, TextAtom::Word});
            word = std::string_view::npos;
        };
        while (i < s.size()) {
            size_t at = i;
            char32_t cp = NextCodePoint(s, i);
            if (cp == '\n') {
                endWord(at);
                out.push_back({run, at0 + at, 1, TextAtom::Newline});
            } else if (cp == ' ' || cp == '\t') {
                endWord(at);
                // Adjacent blanks merge into one atom, but not across runs, since an atom can only
                // point into a single run's text.
                if (!out.empty() && out.back().kind == TextAtom::Space && out.back().run == run &&
                    out.back().begin + out.back().length == at0 + at)
                    ++out.back().length;
                else
                    out.push_back({run, at0 + at, 1, TextAtom::Space});
            } else if (IsCjk(cp)) {
                endWord(at);
                out.push_back({run, at0 + at, i - at, TextAtom::Word});
            } else if (word == std::string_view::npos) {
                word = at;
            }
        }
        endWord(s.size());
    }
}

}  // namespace

TextLayout LayOutText(const TextLayoutRequest& r, TextMeasurer& measurer) {
    TextLayout out;
    Color base{r.color.r, r.color.g, r.color.b, 1};
    out.runs = r.richText ? ParseRichText(r.text, base, r.fontSize)
                          : std::vector<TextRun>{{std::string(r.text), base, r.fontSize, false}};
    for (size_t i = 0; i < out.runs.size(); ++i) Tokenize(out.runs[i].text, i, out.atoms);
    // Leaving here for empty text also keeps atoms.back() valid at the end of the function.
    if (out.atoms.empty()) return out;

    std::vector<TextMeasurer::LineMetrics> metrics(out.runs.size());
    out.pixelSizes.resize(out.runs.size());
    for (size_t i = 0; i < out.runs.size(); ++i) {
        // Rounded to whole pixels and kept at 1 or more, however small the shrink. Size 32 with
        // shrink 0.75 and scale 2 gives 48.
        out.pixelSizes[i] = std::max(1, static_cast<int>(std::lround(static_cast<float>(out.runs[i].size) * r.shrink * r.scale)));
        // Leaves with atoms but no lines, so empty() is true as well as missingFont.
        if (!measurer.Metrics(r.font, out.pixelSizes[i], out.runs[i].bold, metrics[i])) {
            out.missingFont = true;
            return out;
        }
    }
    for (TextAtom& a : out.atoms) {
        if (a.kind == TextAtom::Newline) continue;
        const TextRun& run = out.runs[a.run];
        a.width = measurer.Width(out.Text(a), r.font, out.pixelSizes[a.run], run.bold, a.kind == TextAtom::Emoji);
    }

    const bool wrap = r.wrap && r.maxWidth > 0;
    // Atom widths are measured at scaled pixel sizes, so the limit must be scaled too before they
    // are compared.
    const float maxWidth = r.maxWidth * r.scale;
    const auto& atoms = out.atoms;
    TextLine line;
    // Ends the current line before atom end and stores it. The run only matters for a line that
    // received no atoms: its skip is still 0, and it takes its height from that run so that a
    // blank line keeps its room.
    auto close = [&](size_t end, size_t run) {
        line.end = end;
        // Trailing spaces take no room at the end of a line.
        float width = 0;
        for (size_t k = line.begin; k < line.end; ++k) {
            width += atoms[k].width;
            if (atoms[k].kind != TextAtom::Space) line.width = width;
        }
        if (line.skip == 0) {
            line.ascent = metrics[run].ascent;
            line.skip = metrics[run].lineSkip;
        }
        out.lines.push_back(line);
    };
    float x = 0;
    for (size_t k = 0; k < atoms.size(); ++k) {
        const TextAtom& a = atoms[k];
        if (a.kind == TextAtom::Newline) {
            close(k, a.run);
            line = TextLine{k + 1, k + 1};
            x = 0;
            continue;
        }
        // Only spaces at an automatic break are dropped. Those at the start of the text or after
        // an explicit line break stay as indentation. A line already stored means k is at least 1,
        // so atoms[k - 1] exists.
        if (a.kind == TextAtom::Space && k == line.begin && !out.lines.empty() && atoms[k - 1].kind != TextAtom::Newline) {
            line.begin = k + 1;  // a wrapped line does not start with the space it broke at
            continue;
        }
        // Requiring x > 0 lets a word wider than the limit stand on a line by itself instead of
        // breaking forever. Spaces never cause a break, and the half pixel absorbs rounding in the
        // measured widths.
        if (wrap && x > 0 && x + a.width > maxWidth + 0.5f && a.kind != TextAtom::Space) {
            // Closing punctuation never starts a line: the character before it goes down with it.
            size_t from = k;
            if (NoLineStart(out.Text(a))) {
                from = k - 1;
                // from is the first atom of the next line, and atoms.size() means no break. If two
                // characters fit in "你好，", the comma moves from back to 好, leaving 你 above and 好，
                // below.
                if (from <= line.begin || atoms[from].kind != TextAtom::Word || NoLineStart(out.Text(atoms[from])))
                    from = atoms.size();  // nothing to carry: it runs on past the edge
            }
            // An opening bracket just before the break moves down as well, unless the line being
            // closed would be left empty.
            if (from < atoms.size() && from > line.begin + 1 && NoLineEnd(out.Text(atoms[from - 1]))) --from;
            if (from < atoms.size()) {
                close(from, atoms[from].run);
                line = TextLine{from, from};
                x = 0;
                if (from < k) {
                    x = atoms[from].width;
                    line.ascent = metrics[atoms[from].run].ascent;
                    line.skip = metrics[atoms[from].run].lineSkip;
                }
            }
        }
        x += a.width;
        line.ascent = std::max(line.ascent, metrics[a.run].ascent);
        line.skip = std::max(line.skip, metrics[a.run].lineSkip);
    }
    // Runs even when no atoms remain, so text ending in a line break gets a last blank line: "a\n"
    // gives two lines.
    close(atoms.size(), atoms.back().run);

    for (size_t i = 0; i < out.lines.size(); ++i) {
        out.width = std::max(out.width, out.lines[i].width);
        // Spacing applies between lines, not below the last one. Three lines with a skip of 40 and
        // spacing 1.5 take 60 + 60 + 40 = 160.
        out.height += out.lines[i].skip * (i + 1 < out.lines.size() ? r.lineSpacing : 1.f);
    }
    return out;
}

int FitFontSize(const TextLayoutRequest& request, float maxHeight, int minSize, TextMeasurer& measurer) {
    const int top = std::max(1, request.fontSize);
    minSize = std::clamp(minSize, 1, top);
    auto fits = [&](int size) {
        TextLayoutRequest at = request;
        // Replaces any shrink in the request, so sizes are tried relative to fontSize alone.
        at.shrink = static_cast<float>(size) / static_cast<float>(top);
        const TextLayout l = LayOutText(at, measurer);
        if (l.missingFont) return true;  // nothing to fit: the placeholder fills the rectangle anyway
        return l.width <= request.maxWidth * request.scale + 0.5f && l.height <= maxHeight * request.scale + 0.5f;
    };
    if (fits(top)) return top;
    if (!fits(minSize)) return minSize;
    // Shrinking the font never widens a line, so halving the range finds the largest size that fits.
    int lo = minSize, hi = top - 1;
    // Here lo is known to fit and hi + 1 is known not to. Rounding mid up makes lo = mid always
    // move forward; rounded down, lo = 20 and hi = 21 would try 20 forever.
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

}  // namespace engine
