#pragma once
// Labels through SDL_ttf: a label's text is laid out inside its rectangle (wrapping, alignment, rich-text
// runs, emoji from their own face), rendered once into a texture and kept while it is still drawn, so
// an unchanged label costs one lookup per frame.
//
// Fonts are the game's .font aliases. TICKDECK_FONT_DIR, when set, is searched first for each file an
// alias names (by its file name), so a machine with the fonts elsewhere needs no change to the assets.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Assets.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {
enum class TextAnchor;
class TextMeasurer;
struct TextLayout;
struct TextLayoutRequest;
}

namespace platform::sdl {

// Resource paths of the fonts the front end uses when a label names none.
inline constexpr const char* kInterfaceFont = "Art/Fonts/NotoSansSC";
inline constexpr const char* kInterfaceBoldFont = "Art/Fonts/NotoSansSC-Bold";
inline constexpr const char* kEmojiFont = "Art/Fonts/NotoColorEmoji";

struct LabelRequest {
    std::string_view text;
    const engine::Font* font = nullptr;  // null: the interface font
    int fontSize = 32;                   // canvas pixels, like <size=n>
    float scale = 1;                     // output pixels per canvas pixel
    engine::Color color;                 // only its colour; the alpha is applied when drawing
    float width = 0, height = 0;         // the label's rectangle in canvas pixels (wrapping, best fit)
    engine::TextAnchor alignment{};
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    bool bestFit = false;
    int minFontSize = 12;
};

struct LabelTexture {
    SDL_Texture* texture = nullptr;  // null: nothing to draw (empty text) or no font could be opened
    int width = 0, height = 0;       // output pixels
    bool missingFont = false;        // drawn as a placeholder
    uint64_t id = 0;                 // for its prepared copies
};

class TextRenderer {
public:
    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    const LabelTexture& Get(const LabelRequest& request);
    // Called once a frame: labels not drawn for a while give their textures back.
    void EndFrame();
    size_t cachedLabels() const { return labels_.size(); }
    // What the labels are measured with (also for checking layouts outside a frame).
    engine::TextMeasurer& measurer();
    // The size a label is laid out at: its own, or the best fit's.
    int FittedSize(const LabelRequest& request);
    // The label's lines as they are painted, at the fitted size, in output pixels.
    engine::TextLayout Layout(const LabelRequest& request);
    int64_t renders() const { return renders_; }  // labels rendered so far (cache misses)

    // The file and face a font alias resolves to, with TICKDECK_FONT_DIR applied; empty if none.
    static std::pair<std::string, int> Resolve(const engine::Font* font, const char* fallbackPath);

private:
    class Measurer;
    struct Face {
        std::string file;
        int index = 0;
        bool syntheticBold = false;
    };
    struct Entry {
        LabelTexture label;
        int64_t lastFrame = 0;
    };
    TTF_Font* Open(const Face& face, int pixelSize);
    Face FaceFor(const engine::Font* font, bool bold);
    TTF_Font* EmojiFont();
    static engine::TextLayoutRequest LayoutRequest(const LabelRequest& request);
    SDL_Surface* Paint(const engine::TextLayout& layout, const LabelRequest& request);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> labels_;
    std::unordered_map<std::string, std::pair<std::string, int>> resolved_;  // by alias path
    std::vector<std::string> warned_;
    std::string key_;
    int64_t frame_ = 0;
    int64_t renders_ = 0;
    std::unique_ptr<Measurer> measurer_;
};

}  // namespace platform::sdl
