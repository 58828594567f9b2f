/*
 * Turns a label request into a texture: the request becomes a cache key, and on a miss the text is
 * laid out by the engine's layout code, painted piece by piece into an ARGB surface and uploaded.
 * Layout and painting take their fonts through the same FaceFor, Open and EmojiFont, so widths
 * measured for wrapping hold for the pixels drawn. Labels, opened fonts and resolved aliases are
 * each kept in a map, failures included. EndFrame advances the frame count that Get stamps on
 * labels, and it has to run once a frame for unused textures to be released.
 */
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
#include "engine/ui/TextLayout.h"
#include "platform/sdl/PreparedCopies.h"
#include "platform/sdl/SdlLibraries.h"

namespace fs = std::filesystem;

namespace platform::sdl {

namespace {

// The installed files the front end's own aliases point at, for an asset root that lacks them
// (a test's throw-away root, or --assets elsewhere).
struct BuiltInFont {
    const char* path;
    const char* file;
    // Face number inside a collection file, handed on to TTF_OpenFontIndex together with the path.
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

// The error_code overload keeps a path that cannot be examined from throwing; such a path counts
// as no file.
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
    // With exceptions turned off, malformed JSON gives a discarded value that is not an object, so
    // a broken alias yields an empty list just as an absent one does.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_object() && doc.contains("files") && doc["files"].is_array())
        for (auto& f : doc["files"])
            if (f.is_string()) names.push_back(f.get<std::string>());
    return names;
}

// The first listed name present in the directory wins, and only its last component counts: with
// the variable at /fonts, a/b/X.ttc is sought as /fonts/X.ttc. Empty when the variable is unset or
// blank, or when nothing matches.
std::string FromFontDir(const std::vector<std::string>& names) {
    const char* dir = std::getenv("TICKDECK_FONT_DIR");
    if (!dir || !*dir) return {};
    for (const std::string& n : names) {
        fs::path candidate = fs::path(dir) / fs::path(n).filename();
        if (IsFile(candidate)) return candidate.string();
    }
    return {};
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) { InitLibraries(); }

// The textures belong to the renderer, so this object has to go before the renderer is destroyed.
// Null entries are cached failures and are skipped.
TextRenderer::~TextRenderer() {
    for (auto& [key, entry] : labels_)
        if (entry.label.texture) SDL_DestroyTexture(entry.label.texture);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

// With a font given, fallbackPath is not read. With a null font it must be a non-null path, since
// it is compared as a string, and one that is not in the built-in table gives an empty result.
std::pair<std::string, int> TextRenderer::Resolve(const engine::Font* font, const char* fallbackPath) {
    if (font) {
        std::string file = FromFontDir(AliasFiles(font->path));
        // The alias's face index is kept for the substitute, so a collection in the font directory
        // must order its faces as the alias expects.
        if (!file.empty()) return {file, font->faceIndex};
        if (!font->file.empty()) return {font->file, font->faceIndex};
        return {};
    }
    // The front end's own alias: from the asset root when it has one, else the built-in table.
    for (const BuiltInFont& b : kBuiltIn) {
        if (std::string_view(b.path) != fallbackPath) continue;
        if (IsFile(engine::Resources::root() / (std::string(b.path) + ".font"))) {
            // An alias that loads settles the result, even an empty one: the built-in file is
            // tried only when the alias is absent or fails to load.
            if (auto alias = engine::Resources::Load<engine::Font>(b.path)) return Resolve(alias.get(), nullptr);
        }
        std::string file = FromFontDir({b.file});
        if (!file.empty()) return {file, b.index};
        if (IsFile(b.file)) return {b.file, b.index};
    }
    return {};
}

// Bold interface text prefers the real bold file. Without one, and for bold text in another font,
// the regular face comes back with syntheticBold set and Open thickens it.
TextRenderer::Face TextRenderer::FaceFor(const engine::Font* font, bool bold) {
    auto lookup = [&](const engine::Font* f, const char* fallback) -> const std::pair<std::string, int>& {
        // The prefix keeps a lookup by fallback path apart from a lookup of a font with the same
        // path, as the two resolve differently. The reference returned below stays valid because
        // unordered_map does not move its elements when it grows.
        std::string key = f ? f->path : std::string("\x01") + fallback;
        auto it = resolved_.find(key);
        if (it == resolved_.end()) {
            auto r = Resolve(f, fallback);
            if (r.first.empty() && f) {
                engine::Debug::LogWarning("font {0} is not installed; its labels use the interface font", f->path);
                r = Resolve(nullptr, kInterfaceFont);
            }
            // Stored even when empty, so the file search and the warning happen once per alias.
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
    // Size and style belong to the opened TTF_Font itself, so each combination needs its own
    // entry: X.ttc, face 2, 40 pixels and synthetic bold give X.ttc#2@40b.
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
    // A null is stored too: a font that fails to open is reported once and not retried.
    fonts_.emplace(key, f);
    return f;
}

// Measures with the renderer's own faces, so a layout is exactly what gets painted.
class TextRenderer::Measurer : public engine::TextMeasurer {
public:
    explicit Measurer(TextRenderer& owner) : owner_(owner) {}
    bool Metrics(const engine::Font* font, int pixelSize, bool bold, LineMetrics& out) override {
        TTF_Font* f = owner_.Open(owner_.FaceFor(font, bold), pixelSize);
        if (!f) return false;
        out.ascent = float(TTF_FontAscent(f));
        out.lineSkip = float(TTF_FontLineSkip(f));
        return true;
    }
    float Width(std::string_view text, const engine::Font* font, int pixelSize, bool bold, bool emoji) override {
        // SDL_ttf wants a null-terminated string, which a string_view does not promise.
        scratch_.assign(text);
        int w = 0, h = 0;
        if (emoji) {
            TTF_Font* e = owner_.EmojiFont();
            if (!e || TTF_SizeUTF8(e, scratch_.c_str(), &w, &h) != 0) return 0;
            // The emoji face is open at one fixed size, so its width is scaled to the text: a face
            // 128 high beside 32 pixel text gives a factor of 0.25.
            return float(w) * EmojiScale(pixelSize, e);
        }
        TTF_Font* f = owner_.Open(owner_.FaceFor(font, bold), pixelSize);
        if (!f || TTF_SizeUTF8(f, scratch_.c_str(), &w, &h) != 0) return 0;
        return float(w);
    }
    // An emoji is as tall as the font's em, standing on the baseline.
    static float EmojiScale(int pixelSize, TTF_Font* emoji) {
        return float(pixelSize) / float(std::max(1, TTF_FontHeight(emoji)));
    }

private:
    TextRenderer& owner_;
    std::string scratch_;
};

engine::TextMeasurer& TextRenderer::measurer() {
    if (!measurer_) measurer_ = std::make_unique<Measurer>(*this);
    return *measurer_;
}

TTF_Font* TextRenderer::EmojiFont() {
    static const Face none;
    auto e = Resolve(nullptr, kEmojiFont);
    return Open(e.first.empty() ? none : Face{e.first, e.second, false}, kEmojiStrike);
}

// Leaves shrink unset: FittedSize searches from the label's original size, and Layout fills shrink
// in once the fitted size is known.
engine::TextLayoutRequest TextRenderer::LayoutRequest(const LabelRequest& r) {
    engine::TextLayoutRequest l;
    l.text = r.text;
    l.richText = r.richText;
    l.color = r.color;
    l.fontSize = r.fontSize;
    l.font = r.font;
    l.maxWidth = r.width;
    l.wrap = r.wrap;
    l.lineSpacing = r.lineSpacing;
    l.scale = r.scale;
    return l;
}

int TextRenderer::FittedSize(const LabelRequest& r) {
    if (!r.bestFit) return r.fontSize;
    return engine::FitFontSize(LayoutRequest(r), r.height, r.minFontSize, measurer());
}

engine::TextLayout TextRenderer::Layout(const LabelRequest& r) {
    engine::TextLayoutRequest request = LayoutRequest(r);
    // A label of size 32 fitted to 24 gets a shrink of 0.75. The max avoids dividing by a font
    // size of zero.
    request.shrink = float(FittedSize(r)) / float(std::max(1, r.fontSize));
    return engine::LayOutText(request, measurer());
}

// The reference points into the cache, or at a shared empty label for empty text. A cached one
// holds until EndFrame drops its entry, so callers should not keep it across frames.
const LabelTexture& TextRenderer::Get(const LabelRequest& r) {
    static const LabelTexture none;
    if (r.text.empty()) return none;
    key_.assign(r.text);
    key_ += '\x1f';
    key_ += r.font ? r.font->path : std::string();
    // A request field that changes the pixels has to be in the key, or a label would be given
    // another's texture. Width is keyed only when wrapping or fitting; otherwise -1 stands in and
    // labels differing in width alone share a texture. Colours are rounded, so reds of 0.501 and
    // 0.504 share one entry, and alpha is left out because it is applied when drawing.
    key_ += fmt::format("\x1f{}\x1f{:.3f}\x1f{:.2f},{:.2f},{:.2f}\x1f{:.1f}\x1f{}{}{}\x1f{:.2f}", r.fontSize, r.scale,
                        r.color.r, r.color.g, r.color.b, r.wrap || r.bestFit ? r.width : -1.f, int(r.alignment),
                        int(r.wrap), int(r.richText), r.lineSpacing);
    if (r.bestFit) key_ += fmt::format("\x1f{:.1f}\x1f{}", r.height, r.minFontSize);
    auto it = labels_.find(key_);
    if (it == labels_.end()) {
        Entry e;
        ++renders_;
        const engine::TextLayout layout = Layout(r);
        e.label.missingFont = layout.missingFont;
        if (SDL_Surface* s = Paint(layout, r)) {
            e.label.texture = SDL_CreateTextureFromSurface(renderer_, s);
            e.label.width = s->w;
            e.label.height = s->h;
            if (e.label.texture) {
                e.label.id = NewCopySourceId();
                SDL_SetTextureBlendMode(e.label.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(e.label.texture, SDL_ScaleModeLinear);
            }
            SDL_FreeSurface(s);
        }
        // Stored even without a texture, so a label whose font is missing is not laid out again on
        // every frame.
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
        // The sweep on frame 180 drops labels last drawn before frame 60. With sweeps 60 frames
        // apart, a label goes 121 to 180 frames after its last use.
        if (kv.second.lastFrame >= frame_ - 120) return false;
        if (kv.second.label.texture) SDL_DestroyTexture(kv.second.label.texture);
        return true;
    });
}

// Returns a new surface that the caller must free, or null when there is nothing to paint.
SDL_Surface* TextRenderer::Paint(const engine::TextLayout& layout, const LabelRequest& r) {
    if (layout.missingFont || layout.empty()) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, int(std::ceil(layout.width)), int(std::ceil(layout.height)),
                                                      32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);

    const auto& atoms = layout.atoms;
    std::string scratch;
    int anchor = int(r.alignment) % 3;  // 0 left, 1 centre, 2 right
    float top = 0;
    for (const engine::TextLine& ln : layout.lines) {
        float penX = (layout.width - ln.width) * (anchor * 0.5f);
        float baseline = top + ln.ascent;
        size_t k = ln.begin;
        while (k < ln.end) {
            // One painted piece: neighbouring atoms of the same run and kind (emoji or not).
            size_t j = k;
            bool emoji = atoms[k].kind == engine::TextAtom::Emoji;
            float pieceWidth = 0;
            // Grouping lets a piece be rendered in one call; a new run or kind ends it, because
            // colour, size, weight or face may change there.
            while (j < ln.end && atoms[j].run == atoms[k].run && (atoms[j].kind == engine::TextAtom::Emoji) == emoji) {
                pieceWidth += atoms[j].width;
                ++j;
            }
            const size_t run = atoms[k].run;
            scratch.assign(std::string_view(layout.runs[run].text)
                               .substr(atoms[k].begin, atoms[j - 1].begin + atoms[j - 1].length - atoms[k].begin));
            bool blank = scratch.find_first_not_of(" \t\n") == std::string::npos;
            const int pixels = layout.pixelSizes[run];
            const engine::Color& c = layout.runs[run].color;
            SDL_Color colour{Uint8(std::lround(std::clamp(c.r, 0.f, 1.f) * 255)),
                             Uint8(std::lround(std::clamp(c.g, 0.f, 1.f) * 255)),
                             Uint8(std::lround(std::clamp(c.b, 0.f, 1.f) * 255)), 255};
            TTF_Font* emojiFace = emoji && !blank ? EmojiFont() : nullptr;
            if (emojiFace) {
                if (SDL_Surface* s = TTF_RenderUTF8_Blended(emojiFace, scratch.c_str(), colour)) {
                    float k2 = Measurer::EmojiScale(pixels, emojiFace);
                    // Puts 0.88 of the pixel size above the baseline: size 50 on a baseline of 60
                    // has its top at row 60 - 44 = 16.
                    SDL_Rect to2{int(std::lround(penX)), int(std::lround(baseline - pixels * 0.88f)),
                                 std::max(1, int(std::lround(s->w * k2))), std::max(1, int(std::lround(s->h * k2)))};
                    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                    SDL_Rect clipped = to2;
                    SDL_Rect bounds{0, 0, out->w, out->h};
                    // SDL_SoftStretchLinear does not clip and needs both surfaces in one format,
                    // hence the conversion above. An emoji reaching past the edge goes through
                    // SDL_BlitScaled, which clips.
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
                TTF_Font* f = Open(FaceFor(r.font, layout.runs[run].bold), pixels);
                if (SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, scratch.c_str(), colour) : nullptr) {
                    // Copying without blending keeps the glyph's own colour and alpha. Blended
                    // onto the transparent surface, its soft edges would darken towards black and
                    // then be blended again when the texture is drawn.
                    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                    SDL_Rect to2{int(std::lround(penX)), int(std::lround(baseline - float(TTF_FontAscent(f)))), s->w, s->h};
                    SDL_BlitSurface(s, nullptr, out, &to2);
                    SDL_FreeSurface(s);
                }
            }
            // The pen moves by the measured width, also past blank pieces that paint nothing, so
            // the pieces stay where the layout put them.
            penX += pieceWidth;
            k = j;
        }
        top += ln.skip * r.lineSpacing;
    }
    return out;
}

}  // namespace platform::sdl
