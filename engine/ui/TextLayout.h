#pragma once
// Laying a label's text out in lines, apart from measuring and painting: the front end measures with
// its fonts (TextMeasurer), this breaks the text into lines the way a reader of Chinese expects (any
// CJK character may end a line, closing punctuation never starts one, Latin words stay whole), and the
// front end paints the lines it gets back. The same layout tells whether a text fits its rectangle,
// which is what a label's best-fit mode shrinks its font for.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Assets.h"
#include "engine/ui/RichText.h"

namespace engine {

class TextMeasurer {
public:
    struct LineMetrics {
        float ascent = 0;    // baseline below the top of the line
        float lineSkip = 0;  // top of one line to the top of the next
    };
    virtual ~TextMeasurer() = default;
    // false when the face cannot be had (the label is then drawn as a placeholder).
    virtual bool Metrics(const Font* font, int pixelSize, bool bold, LineMetrics& out) = 0;
    // The advance of a piece of one run; emoji pieces come from the emoji face.
    virtual float Width(std::string_view text, const Font* font, int pixelSize, bool bold, bool emoji) = 0;
};

struct TextLayoutRequest {
    std::string_view text;
    bool richText = true;
    Color color = Color::white();  // the colour of the text outside colour tags
    int fontSize = 32;             // the label's size; <size=n> runs keep their proportion to it
    const Font* font = nullptr;
    float maxWidth = 0;            // wrap at this width; 0 or wrap off: one line per line break
    bool wrap = true;
    float lineSpacing = 1;
    float scale = 1;               // output pixels per unit of fontSize and maxWidth
    float shrink = 1;              // the runs' sizes times this: a best-fit label below its set size
};

// A piece of a line that is never broken: a word, one CJK character, a run of spaces, an emoji
// sequence, or a line break. It points into its run's text.
struct TextAtom {
    enum Kind { Word, Space, Emoji, Newline };
    size_t run = 0;
    size_t begin = 0, length = 0;
    Kind kind = Word;
    float width = 0;
};

struct TextLine {
    size_t begin = 0, end = 0;  // atoms [begin, end)
    float width = 0;            // without trailing spaces
    float ascent = 0, skip = 0;
};

struct TextLayout {
    std::vector<TextRun> runs;
    std::vector<int> pixelSizes;  // per run, in output pixels
    std::vector<TextAtom> atoms;
    std::vector<TextLine> lines;
    float width = 0, height = 0;  // output pixels
    bool missingFont = false;

    std::string_view Text(const TextAtom& a) const { return std::string_view(runs[a.run].text).substr(a.begin, a.length); }
    bool empty() const { return lines.empty() || width < 1 || height < 1; }
};

TextLayout LayOutText(const TextLayoutRequest& request, TextMeasurer& measurer);

// The largest font size from minSize up to request.fontSize at which the laid-out text fits a box of
// request.maxWidth by maxHeight (both in the request's units); minSize when even that overflows. Lay
// the text out at it with shrink = size / fontSize.
int FitFontSize(const TextLayoutRequest& request, float maxHeight, int minSize, TextMeasurer& measurer);

}  // namespace engine
