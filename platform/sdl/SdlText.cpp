#include "platform/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "platform/sdl/EmojiSplit.h"
#include "platform/sdl/SdlLibraries.h"

namespace fs = std::filesystem;

namespace platform::sdl {

namespace {

// The installed files the front end's own aliases point at, for an asset root that lacks them
// (a test's throw-away root, or --assets elsewhere).
struct BuiltInFont {
    const char* path;
    const char* file;
    int index;
};
constexpr BuiltInFont kBuiltIn[] = {
    {kInterfaceFont, "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
    {kInterfaceBoldFont, "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2},
    {kEmojiFont, "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 0},
};

// The colour emoji face is a bitmap face with one strike of 136x128 glyphs; it is opened at the
// strike's size and scaled to the line.
constexpr int kEmojiStrike = 109;

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The file names an alias lists, read again from the alias itself so TICKDECK_FONT_DIR can be
// searched for each of them.
std::vector<std::string> AliasFiles(const std::string& path) {
    std::vector<std::string> names;
    std::ifstream in(engine::Resources::root() / (path + ".font"), std::ios::binary);
    if (!in) return names;
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_object() && doc.contains("files") && doc["files"].is_array())
        for (auto& f : doc["files"])
            if (f.is_string()) names.push_back(f.get<std::string>());
    return names;
}

std::string FromFontDir(const std::vector<std::string>& names) {
    const char* dir = std::getenv("TICKDECK_FONT_DIR");
    if (!dir || !*dir) return {};
    for (const std::string& n : names) {
        fs::path candidate = fs::path(dir) / fs::path(n).filename();
        if (IsFile(candidate)) return candidate.string();
    }
    return {};
}

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Closing punctuation never starts a line; it hangs past the edge instead.
bool NoLineStart(std::string_view atom) {
    static constexpr std::string_view kClosing[] = {"，", "。", "、", "；", "：", "？", "！", "）", "》", "」", "』",
                                                    "】", "”", "’", "…", ",", ".", ";", ":", "?", "!", ")"};
    for (std::string_view c : kClosing)
        if (atom.starts_with(c)) return true;
    return false;
}

// A piece of a line that cannot be broken: a word, one CJK character, a run of spaces, an emoji
// sequence, or a line break.
struct Atom {
    std::string_view text;
    size_t run = 0;
    enum Kind { Word, Space, Emoji, Newline } kind = Word;
    float width = 0;
};

void Tokenize(std::string_view text, size_t run, std::vector<Atom>& out) {
    for (const TextPiece& piece : SplitEmoji(text)) {
        if (piece.emoji) {
            out.push_back({piece.text, run, Atom::Emoji});
            continue;
        }
        std::string_view s = piece.text;
        size_t i = 0, word = std::string_view::npos;
        auto endWord = [&](size_t at) {
            if (word != std::string_view::npos) out.push_back({s.substr(word, at - word), run, Atom::Word});
            word = std::string_view::npos;
        };
        while (i < s.size()) {
            size_t at = i;
            char32_t cp = NextCodePoint(s, i);
            if (cp == '\n') {
                endWord(at);
                out.push_back({s.substr(at, 1), run, Atom::Newline});
            } else if (cp == ' ' || cp == '\t') {
                endWord(at);
                if (!out.empty() && out.back().kind == Atom::Space && out.back().run == run &&
                    out.back().text.data() + out.back().text.size() == s.data() + at)
                    out.back().text = std::string_view(out.back().text.data(), out.back().text.size() + 1);
                else
                    out.push_back({s.substr(at, 1), run, Atom::Space});
            } else if (IsCjk(cp)) {
                endWord(at);
                out.push_back({s.substr(at, i - at), run, Atom::Word});
            } else if (word == std::string_view::npos) {
                word = at;
            }
        }
        endWord(s.size());
    }
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) { InitLibraries(); }

TextRenderer::~TextRenderer() {
    for (auto& [key, entry] : labels_)
        if (entry.label.texture) SDL_DestroyTexture(entry.label.texture);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

std::pair<std::string, int> TextRenderer::Resolve(const engine::Font* font, const char* fallbackPath) {
    if (font) {
        std::string file = FromFontDir(AliasFiles(font->path));
        if (!file.empty()) return {file, font->faceIndex};
        if (!font->file.empty()) return {font->file, font->faceIndex};
        return {};
    }
    // The front end's own alias: from the asset root when it has one, else the built-in table.
    for (const BuiltInFont& b : kBuiltIn) {
        if (std::string_view(b.path) != fallbackPath) continue;
        if (IsFile(engine::Resources::root() / (std::string(b.path) + ".font"))) {
            if (auto alias = engine::Resources::Load<engine::Font>(b.path)) return Resolve(alias.get(), nullptr);
        }
        std::string file = FromFontDir({b.file});
        if (!file.empty()) return {file, b.index};
        if (IsFile(b.file)) return {b.file, b.index};
    }
    return {};
}

TextRenderer::Face TextRenderer::FaceFor(const engine::Font* font, bool bold) {
    auto lookup = [&](const engine::Font* f, const char* fallback) -> const std::pair<std::string, int>& {
        std::string key = f ? f->path : std::string("\x01") + fallback;
        auto it = resolved_.find(key);
        if (it == resolved_.end()) {
            auto r = Resolve(f, fallback);
            if (r.first.empty() && f) {
                engine::Debug::LogWarning("font {0} is not installed; its labels use the interface font", f->path);
                r = Resolve(nullptr, kInterfaceFont);
            }
            it = resolved_.emplace(key, r).first;
        }
        return it->second;
    };
    if (!font || font->path == kInterfaceFont) {
        if (bold) {
            const auto& b = lookup(nullptr, kInterfaceBoldFont);
            if (!b.first.empty()) return {b.first, b.second, false};
        }
        const auto& r = lookup(nullptr, kInterfaceFont);
        return {r.first, r.second, bold};
    }
    const auto& r = lookup(font, nullptr);
    return {r.first, r.second, bold};
}

TTF_Font* TextRenderer::Open(const Face& face, int pixelSize) {
    if (face.file.empty()) return nullptr;
    std::string key = face.file + '#' + std::to_string(face.index) + '@' + std::to_string(pixelSize) +
                      (face.syntheticBold ? "b" : "");
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (!f) {
        engine::Debug::LogError("cannot open font {0} (face {1}): {2}", face.file, face.index, TTF_GetError());
    } else if (face.syntheticBold) {
        TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    }
    fonts_.emplace(key, f);
    return f;
}

const LabelTexture& TextRenderer::Get(const LabelRequest& r) {
    static const LabelTexture none;
    if (r.text.empty()) return none;
    key_.assign(r.text);
    key_ += '\x1f';
    key_ += r.font ? r.font->path : std::string();
    key_ += fmt::format("\x1f{}\x1f{:.3f}\x1f{:.2f},{:.2f},{:.2f}\x1f{:.1f}\x1f{}{}{}\x1f{:.2f}", r.fontSize, r.scale,
                        r.color.r, r.color.g, r.color.b, r.wrap ? r.width : -1.f, int(r.alignment), int(r.wrap),
                        int(r.richText), r.lineSpacing);
    auto it = labels_.find(key_);
    if (it == labels_.end()) {
        Entry e;
        ++renders_;
        if (SDL_Surface* s = Render(r, e.label.missingFont)) {
            e.label.texture = SDL_CreateTextureFromSurface(renderer_, s);
            e.label.width = s->w;
            e.label.height = s->h;
            if (e.label.texture) {
                SDL_SetTextureBlendMode(e.label.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(e.label.texture, SDL_ScaleModeLinear);
            }
            SDL_FreeSurface(s);
        }
        it = labels_.emplace(key_, e).first;
    }
    it->second.lastFrame = frame_;
    return it->second.label;
}

void TextRenderer::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    // A label that changes every frame (a counting number) would otherwise pile up textures.
    std::erase_if(labels_, [this](auto& kv) {
        if (kv.second.lastFrame >= frame_ - 120) return false;
        if (kv.second.label.texture) SDL_DestroyTexture(kv.second.label.texture);
        return true;
    });
}

SDL_Surface* TextRenderer::Render(const LabelRequest& r, bool& missingFont) {
    engine::Color base{r.color.r, r.color.g, r.color.b, 1};
    std::vector<engine::TextRun> runs =
        r.richText ? engine::ParseRichText(r.text, base, r.fontSize)
                   : std::vector<engine::TextRun>{{std::string(r.text), base, r.fontSize, false}};
    std::vector<Atom> atoms;
    for (size_t i = 0; i < runs.size(); ++i) Tokenize(runs[i].text, i, atoms);
    if (atoms.empty()) return nullptr;

    struct RunFonts {
        TTF_Font* text = nullptr;
        TTF_Font* emoji = nullptr;
        int pixels = 1;
        float ascent = 0, descent = 0, skip = 0;
    };
    std::vector<RunFonts> fonts(runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        RunFonts& f = fonts[i];
        f.pixels = std::max(1, int(std::lround(runs[i].size * r.scale)));
        f.text = Open(FaceFor(r.font, runs[i].bold), f.pixels);
        if (!f.text) {
            missingFont = true;
            return nullptr;
        }
        f.ascent = float(TTF_FontAscent(f.text));
        f.descent = float(TTF_FontDescent(f.text));
        f.skip = float(TTF_FontLineSkip(f.text));
    }
    auto emojiFont = [&]() -> TTF_Font* {
        static const Face none;
        auto e = Resolve(nullptr, kEmojiFont);
        return Open(e.first.empty() ? none : Face{e.first, e.second, false}, kEmojiStrike);
    };
    // An emoji is as tall as the font's em, standing on the baseline.
    auto emojiScale = [&](const RunFonts& f, TTF_Font* ef) { return f.pixels / float(std::max(1, TTF_FontHeight(ef))); };

    std::string scratch;
    for (Atom& a : atoms) {
        if (a.kind == Atom::Newline) continue;
        RunFonts& f = fonts[a.run];
        scratch.assign(a.text);
        int w = 0, h = 0;
        if (a.kind == Atom::Emoji) {
            if (!f.emoji) f.emoji = emojiFont();
            if (f.emoji && TTF_SizeUTF8(f.emoji, scratch.c_str(), &w, &h) == 0) a.width = w * emojiScale(f, f.emoji);
        } else if (TTF_SizeUTF8(f.text, scratch.c_str(), &w, &h) == 0) {
            a.width = float(w);
        }
    }

    // Lines: atoms [begin, end), with the widest ascent and line skip in them.
    struct Line {
        size_t begin, end;
        float width = 0, ascent = 0, skip = 0;
    };
    std::vector<Line> lines;
    bool wrap = r.wrap && r.width > 0;
    Line line{0, 0};
    auto close = [&](size_t end, size_t run) {
        line.end = end;
        // Trailing spaces take no room at the end of a line.
        float width = 0;
        for (size_t k = line.begin; k < line.end; ++k) {
            width += atoms[k].width;
            if (atoms[k].kind != Atom::Space) line.width = width;
        }
        if (line.skip == 0) {
            line.ascent = fonts[run].ascent;
            line.skip = fonts[run].skip;
        }
        lines.push_back(line);
    };
    float x = 0;
    for (size_t k = 0; k < atoms.size(); ++k) {
        Atom& a = atoms[k];
        if (a.kind == Atom::Newline) {
            close(k, a.run);
            line = Line{k + 1, k + 1};
            x = 0;
            continue;
        }
        if (a.kind == Atom::Space && k == line.begin && !lines.empty() && atoms[k - 1].kind != Atom::Newline) {
            line.begin = k + 1;  // a wrapped line does not start with the space it broke at
            continue;
        }
        if (wrap && x > 0 && x + a.width > r.width + 0.5f && a.kind != Atom::Space && !NoLineStart(a.text)) {
            close(k, a.run);
            line = Line{k, k};
            x = 0;
        }
        x += a.width;
        line.ascent = std::max(line.ascent, fonts[a.run].ascent);
        line.skip = std::max(line.skip, fonts[a.run].skip);
    }
    close(atoms.size(), atoms.back().run);

    float width = 0, height = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        width = std::max(width, lines[i].width);
        height += lines[i].skip * (i + 1 < lines.size() ? r.lineSpacing : 1.f);
    }
    if (width < 1 || height < 1) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, int(std::ceil(width)), int(std::ceil(height)), 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);

    int anchor = int(r.alignment) % 3;  // 0 left, 1 centre, 2 right
    float top = 0;
    for (const Line& ln : lines) {
        float penX = (width - ln.width) * (anchor * 0.5f);
        float baseline = top + ln.ascent;
        size_t k = ln.begin;
        while (k < ln.end) {
            // One rendered piece: neighbouring atoms of the same run and kind (emoji or not).
            size_t j = k;
            bool emoji = atoms[k].kind == Atom::Emoji;
            float pieceWidth = 0;
            while (j < ln.end && atoms[j].run == atoms[k].run && (atoms[j].kind == Atom::Emoji) == emoji) {
                pieceWidth += atoms[j].width;
                ++j;
            }
            const char* from = atoms[k].text.data();
            const char* to = atoms[j - 1].text.data() + atoms[j - 1].text.size();
            scratch.assign(from, to);
            bool blank = scratch.find_first_not_of(" \t") == std::string::npos;
            RunFonts& f = fonts[atoms[k].run];
            const engine::Color& c = runs[atoms[k].run].color;
            SDL_Color colour{Uint8(std::lround(std::clamp(c.r, 0.f, 1.f) * 255)),
                             Uint8(std::lround(std::clamp(c.g, 0.f, 1.f) * 255)),
                             Uint8(std::lround(std::clamp(c.b, 0.f, 1.f) * 255)), 255};
            if (!blank && emoji && f.emoji) {
                if (SDL_Surface* s = TTF_RenderUTF8_Blended(f.emoji, scratch.c_str(), colour)) {
                    float k2 = emojiScale(f, f.emoji);
                    SDL_Rect to2{int(std::lround(penX)), int(std::lround(baseline - f.pixels * 0.88f)),
                                 std::max(1, int(std::lround(s->w * k2))), std::max(1, int(std::lround(s->h * k2)))};
                    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                    SDL_Rect clipped = to2;
                    SDL_Rect bounds{0, 0, out->w, out->h};
                    if (conv && SDL_IntersectRect(&to2, &bounds, &clipped) && SDL_RectEquals(&to2, &clipped))
                        SDL_SoftStretchLinear(conv, nullptr, out, &to2);
                    else if (conv) {
                        SDL_SetSurfaceBlendMode(conv, SDL_BLENDMODE_NONE);
                        SDL_BlitScaled(conv, nullptr, out, &to2);
                    }
                    SDL_FreeSurface(conv);
                    SDL_FreeSurface(s);
                }
            } else if (!blank && !emoji) {
                if (SDL_Surface* s = TTF_RenderUTF8_Blended(f.text, scratch.c_str(), colour)) {
                    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                    SDL_Rect to2{int(std::lround(penX)), int(std::lround(baseline - f.ascent)), s->w, s->h};
                    SDL_BlitSurface(s, nullptr, out, &to2);
                    SDL_FreeSurface(s);
                }
            }
            penX += pieceWidth;
            k = j;
        }
        top += ln.skip * r.lineSpacing;
    }
    return out;
}

}  // namespace platform::sdl
