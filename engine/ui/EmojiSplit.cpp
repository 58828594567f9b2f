#include "engine/ui/EmojiSplit.h"

namespace engine {

namespace {

bool IsJoiner(char32_t c) {
    return c == 0x200D || c == 0xFE0F || c == 0xFE0E || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           (c >= 0xE0020 && c <= 0xE007F);
}

bool IsEmoji(char32_t c) {
    // Arrows, stars and the like that the CJK faces draw themselves stay text.
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x2604) || (c >= 0x2607 && c <= 0x27BF) ||
           c == 0x231A || c == 0x231B || c == 0x23F0 || c == 0x23F3 || c == 0x2B50 || c == 0x2B55;
}

}  // namespace

char32_t NextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = s[i];
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
    for (int k = 1; k <= extra; ++k) {
        unsigned char n = s[i + k];
        if ((n & 0xc0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (n & 0x3f);
    }
    i += extra + 1;
    return cp;
}

std::vector<TextPiece> SplitEmoji(std::string_view text) {
    std::vector<TextPiece> pieces;
    size_t start = 0, i = 0;
    bool inEmoji = false;
    while (i < text.size()) {
        size_t at = i;
        char32_t cp = NextCodePoint(text, i);
        // A joiner belongs to the emoji before it; after a joiner the next code point does too.
        bool emoji = IsEmoji(cp) || (inEmoji && IsJoiner(cp));
        // "ZWJ + something" continues the same emoji sequence.
        if (inEmoji && !emoji && at >= 3 && text.substr(at - 3, 3) == "\xE2\x80\x8D") emoji = true;
        if (at > start && emoji != inEmoji) {
            pieces.push_back({text.substr(start, at - start), inEmoji});
            start = at;
        }
        inEmoji = emoji;
    }
    if (start < text.size()) pieces.push_back({text.substr(start), inEmoji});
    return pieces;
}

}  // namespace engine
