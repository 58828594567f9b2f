#pragma once
// The label markup: <color=#rrggbb>, <color=#rrggbbaa>, <color=red> (a few names), <size=n> and <b>,
// each closed by </color>, </size>, </b>, and nestable. A tag that is unknown, malformed, never closed
// or closes nothing is shown as written, so a stray "<" in a card text never swallows the text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
    std::string text;  // UTF-8, tags removed
    Color color;
    int size = 32;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

// Runs in reading order; neighbours of the same style are merged and empty runs dropped. Outside any
// tag a run has the base colour and size.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor = Color::white(), int baseSize = 32);

// The text a reader sees: the runs joined, tags removed.
std::string PlainText(std::string_view text);

// "#rrggbb", "#rrggbbaa" or one of the colour names; false when it is neither.
bool ParseRichTextColor(std::string_view value, Color& out);

}  // namespace engine
