#pragma once
// Emoji are drawn from their own face (the CJK faces have none, and SDL_ttf does not fall back between
// faces), so a run of text is cut into pieces that are all emoji or all not. A piece of emoji keeps
// its joiners, variation selectors and skin-tone modifiers with it.
#include <string_view>
#include <vector>

namespace engine {

struct TextPiece {
    std::string_view text;
    bool emoji = false;
};
std::vector<TextPiece> SplitEmoji(std::string_view text);

// The next code point of UTF-8 text at i (i moves past it); U+FFFD for a broken byte.
char32_t NextCodePoint(std::string_view text, size_t& i);

}  // namespace engine
