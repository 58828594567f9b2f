/*
 * Finds assets under one root folder by extensionless path and kind, reads them and keeps them in
 * a process-wide store. LoadAsset is the centre: it looks in the cache, refuses paths that leave
 * the root, finds the file with Existing, and hands it to the reader for its kind. LoadAllSprites
 * builds lists on top of it from a sheet, a folder or a single image. Async requests are only
 * queued; a hook in the world's Late phase loads them on a later frame and calls back. Nothing
 * here takes a lock, so the store's state must not be used from several threads at once.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/resources/MediaHeaders.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateLoader.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// One queued async request. `world` and `frame` decide when it is due; PumpGuard removes a world's
// entries when that world's hook goes away.
struct PendingLoad {
    std::shared_ptr<ResourceRequest> request;
    std::string path;
    AssetKind kind;
    World* world;     // null: asked for with no world running
    int64_t frame;    // the world's frame when asked
};

// Lets a kept list be found by the path as given, without a copy of it.
struct PathHash {
    using is_transparent = void;
    // Must hash a string_view and a std::string of the same text alike, or a lookup by view would
    // miss a stored key; hashing both as views ensures it.
    size_t operator()(std::string_view path) const noexcept { return std::hash<std::string_view>{}(path); }
};

struct Store {
    fs::path root = TICKDECK_ASSET_DIR;
    // Empty until CanonicalRoot first needs it; SetRoot empties it again.
    fs::path canonicalRoot;
    // Keyed by CacheKey, so by kind and path together. Holds successful loads only.
    std::unordered_map<std::string, std::shared_ptr<Asset>> assets;
    // Keyed by path alone, with non-empty lists only.
    std::unordered_map<std::string, std::vector<std::shared_ptr<Sprite>>, PathHash, std::equal_to<>> spriteLists;
    std::vector<PendingLoad> pending;
    // The worlds whose frames complete requests: usually one; a world run for a moment inside another
    // (World::Nested) adds itself and goes again, and the outer world keeps its pump.
    std::vector<World*> pumped;
};

Store& TheStore() {
    static Store store;
    return store;
}

// The order matters for AssetKind::Any: with both "menu.json" and "menu.png" present, "menu" is
// the template.
constexpr AssetKind kConcreteKinds[] = {AssetKind::Template, AssetKind::Sprite, AssetKind::AudioClip,
                                        AssetKind::TextAsset, AssetKind::Font};

// Extensions are tried in this order, so a .wav hides an .ogg of the same name. Any has none of
// its own; callers go through kConcreteKinds instead.
std::vector<const char*> ExtensionsOf(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template: return {".json"};
        case AssetKind::Sprite: return {".png"};
        case AssetKind::AudioClip: return {".wav", ".ogg"};
        case AssetKind::TextAsset: return {".txt"};
        case AssetKind::Font: return {".font"};
        case AssetKind::Any: break;
    }
    return {};
}

// Resource paths are relative, forward-slashed, and never climb.
bool LeavesRoot(std::string_view path) {
    if (path.starts_with('/') || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return true;
    // Compares whole parts, so "a/../b" is refused but "a/..b" is fine. `<=` lets the loop end
    // cleanly on an empty last part, as in "a/".
    for (size_t start = 0; start <= path.size();) {
        size_t slash = std::min(path.find('/', start), path.size());
        if (path.substr(start, slash - start) == "..") return true;
        start = slash + 1;
    }
    return false;
}

bool Refused(std::string_view path) {
    if (!LeavesRoot(path)) return false;
    Debug::LogWarning("resource path \"{0}\" leaves the asset root; refused", path);
    return true;
}

const fs::path& CanonicalRoot() {
    Store& s = TheStore();
    // Resolved once and kept, since InsideRoot needs it for each file it checks.
    if (s.canonicalRoot.empty()) {
        std::error_code ec;
        s.canonicalRoot = fs::weakly_canonical(s.root, ec);
        if (ec) s.canonicalRoot = s.root.lexically_normal();
    }
    return s.canonicalRoot;
}

// After links are followed, the file must still be under the root.
bool InsideRoot(const fs::path& file) {
    std::error_code ec;
    fs::path real = fs::canonical(file, ec);
    // canonical fails for a file that does not exist, so a missing file counts as outside.
    if (ec) return false;
    fs::path rel = real.lexically_relative(CanonicalRoot());
    // With the root at /data/assets, a link to /data/other/a.png gives "../other/a.png" and is
    // refused. Both sides must be canonical, because this comparison looks only at the text of the
    // paths.
    return !rel.empty() && *rel.begin() != "..";
}

fs::path Existing(const std::string& path, AssetKind kind) {
    // Without this, "hero.sheet" plus ".json" would find hero.sheet.json and read a sprite sheet
    // as a template.
    if (kind == AssetKind::Template && path.ends_with(".sheet")) return {};  // sheets are not templates
    for (const char* ext : ExtensionsOf(kind)) {
        // The extension is appended, not replaced, so a dot in the name survives: "ui.v2" becomes
        // "ui.v2.png".
        fs::path file = TheStore().root / (path + ext);
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        if (InsideRoot(file)) return file;
        Debug::LogWarning("resource \"{0}\" is a link out of the asset root; refused", path);
        // A link out of the root ends the search; the remaining extensions are not tried.
        return {};
    }
    return {};
}

// The path as messages show it, relative to the root and with forward slashes.
std::string Shown(const fs::path& file) { return file.lexically_relative(TheStore().root).generic_string(); }

std::string LastPart(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Reads the whole file unchanged except for a leading UTF-8 byte order mark, which would otherwise
// become part of a text asset. An empty file is a success with an empty string.
bool ReadText(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = std::move(text).str();
    if (out.starts_with("\xEF\xBB\xBF")) out.erase(0, 3);
    return true;
}

std::shared_ptr<Asset> ReadSprite(const fs::path& file) {
    ImageInfo info;
    std::string why;
    if (!ReadPngInfo(file, info, why)) {
        Debug::LogError("{0}: {1}", Shown(file), why);
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->file = file.string();
    sprite->textureWidth = info.width;
    sprite->textureHeight = info.height;
    // The whole image; ReadSheet narrows this in its copies. Path and name are filled in by
    // LoadAsset.
    sprite->rect = {0, 0, float(info.width), float(info.height)};
    return sprite;
}

std::shared_ptr<Asset> ReadClip(const fs::path& file) {
    SoundInfo info;
    std::string why;
    // Existing only yields .wav or .ogg for clips, so whatever is not .wav is read as Ogg.
    bool ok = file.extension() == ".wav" ? ReadWavInfo(file, info, why) : ReadOggInfo(file, info, why);
    if (!ok) {
        Debug::LogError("{0}: {1}", Shown(file), why);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->file = file.string();
    clip->length = info.length;
    clip->frequency = info.frequency;
    clip->channels = info.channels;
    return clip;
}

std::shared_ptr<Asset> ReadTextAsset(const fs::path& file) {
    auto text = std::make_shared<TextAsset>();
    if (!ReadText(file, text->text)) {
        Debug::LogError("{0}: cannot be read", Shown(file));
        return nullptr;
    }
    return text;
}

std::shared_ptr<Asset> ReadFont(const fs::path& file) {
    std::string text;
    // With exceptions off, bad JSON gives a discarded value, and an unreadable file gives null.
    // Neither is an object, so the check below reports both.
    nlohmann::json doc = ReadText(file, text) ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
    auto files = doc.is_object() ? doc.find("files") : doc.end();
    if (!doc.is_object() || files == doc.end() || !files->is_array() || files->empty() ||
        !std::all_of(files->begin(), files->end(), [](auto& f) { return f.is_string(); }) ||
        (doc.contains("index") && !doc["index"].is_number_unsigned())) {
        Debug::LogError("{0}: a font alias is {{\"files\": [\"/path/to/font.ttf\", ...], \"index\": 0}}", Shown(file));
        return nullptr;
    }
    auto font = std::make_shared<Font>();
    font->faceIndex = doc.value("index", 0);
    for (auto& f : *files) {
        fs::path candidate = fs::path(f.get<std::string>());
        if (candidate.is_relative()) {
            // A relative name starts from the folder of the alias file, not the working directory,
            // and must stay under the asset root.
            candidate = file.parent_path() / candidate;
            if (!InsideRoot(candidate)) continue;
        }
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) {
            // The list is in order of preference: the first file that exists wins.
            font->file = candidate.string();
            break;
        }
    }
    // The font is still returned, with an empty `file`, so a missing font file does not make the
    // load fail.
    if (font->file.empty())
        Debug::LogWarning("{0}: none of the font files it names is installed; text falls back to the default font",
                          Shown(file));
    return font;
}

std::shared_ptr<Asset> ReadAsset(AssetKind kind, const fs::path& file, const std::string& path) {
    switch (kind) {
        case AssetKind::Template: return detail::ReadTemplateFile(file, path, Shown(file));
        case AssetKind::Sprite: return ReadSprite(file);
        case AssetKind::AudioClip: return ReadClip(file);
        case AssetKind::TextAsset: return ReadTextAsset(file);
        case AssetKind::Font: return ReadFont(file);
        // LoadAsset turns Any into a concrete kind before it calls this.
        case AssetKind::Any: break;
    }
    return nullptr;
}

// The kind goes in front as one character, so a sprite and a clip with the same path do not share
// an entry: kind number 1 and "ui/gold" give "1ui/gold".
std::string CacheKey(std::string_view path, AssetKind kind) {
    std::string key(1, char('0' + int(kind)));
    key += path;
    return key;
}

// ---------------------------------------------------------------- sheets and folders

// {"frames": [{"name": "idle_0", "rect": [x, y, width, height], "pivot": [0.5, 0.5]}, ...]}, with the
// rectangle in pixels from the top-left corner of the .png beside the sheet.
std::vector<std::shared_ptr<Sprite>> ReadSheet(const fs::path& sheetFile, const std::string& path) {
    std::vector<std::shared_ptr<Sprite>> frames;
    // Loaded through the cache, so the frames and a direct load of the image start from the same
    // sprite.
    auto image = std::dynamic_pointer_cast<Sprite>(Resources::LoadAsset(path, AssetKind::Sprite));
    if (!image) {
        Debug::LogError("{0}: no image {1}.png beside the sheet", Shown(sheetFile), LastPart(path));
        return frames;
    }
    std::string text;
    nlohmann::json doc = ReadText(sheetFile, text) ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
    if (!doc.is_object() || !doc.contains("frames") || !doc["frames"].is_array()) {
        Debug::LogError("{0}: a sheet is {{\"frames\": [{{\"name\", \"rect\": [x, y, w, h]}}, ...]}}", Shown(sheetFile));
        return frames;
    }
    auto numbers = [](const nlohmann::json& j, size_t n) {
        return j.is_array() && j.size() == n && std::all_of(j.begin(), j.end(), [](auto& v) { return v.is_number(); });
    };
    const auto& list = doc["frames"];
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& f = list[i];
        // A bad frame is logged with its position and skipped; the others are still kept.
        auto bad = [&](const char* why) { Debug::LogError("{0}: /frames/{1}: {2}", Shown(sheetFile), i, why); };
        if (!f.is_object() || !f.contains("rect") || !numbers(f["rect"], 4)) {
            bad("a frame needs \"rect\": [x, y, width, height]");
            continue;
        }
        Rect r{f["rect"][0].get<float>(), f["rect"][1].get<float>(), f["rect"][2].get<float>(), f["rect"][3].get<float>()};
        // Touching the far edge is allowed: in an image 64 wide, x 48 with width 16 ends at 64 and
        // passes, while width 17 is refused.
        if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.x + r.width > image->textureWidth ||
            r.y + r.height > image->textureHeight) {
            bad("the rect is not inside the image");
            continue;
        }
        if (f.contains("pivot") && !numbers(f["pivot"], 2)) {
            bad("\"pivot\" is [x, y]");
            continue;
        }
        if (f.contains("name") && !f["name"].is_string()) {
            bad("\"name\" is a string");
            continue;
        }
        // The copy brings the file, texture size and path along; only name, rect and, if given,
        // pivot differ from the whole image.
        auto sprite = std::make_shared<Sprite>(*image);
        // The default name uses the position in the sheet, skipped frames included: the third
        // frame of "hero" is "hero_2" even if the second was bad.
        sprite->name = f.value("name", LastPart(path) + "_" + std::to_string(i));
        sprite->rect = r;
        if (f.contains("pivot")) sprite->pivot = {f["pivot"][0].get<float>(), f["pivot"][1].get<float>()};
        frames.push_back(std::move(sprite));
    }
    return frames;
}

// ---------------------------------------------------------------- async

void DropRequestsOf(World* world) {
    // These requests are dropped without being completed, so their callbacks never run.
    std::erase_if(TheStore().pending, [world](const PendingLoad& p) { return p.world == world; });
}

// Lives in the pumping world's hook, so the store learns when that world ends.
struct PumpGuard {
    explicit PumpGuard(World* w) : world(w) {}
    // A copy's destructor would take a world that is still running off the list and drop its
    // requests.
    PumpGuard(const PumpGuard&) = delete;
    PumpGuard& operator=(const PumpGuard&) = delete;
    World* world;
    ~PumpGuard() {
        Store& s = TheStore();
        // Also needed because worlds are told apart by address: a later world at the same address
        // would count as pumped and get no hook. The world itself is not touched here, only its
        // address.
        std::erase(s.pumped, world);
        DropRequestsOf(world);
    }
};

void CompleteDueRequests(World* world) {
    Store& s = TheStore();
    std::vector<PendingLoad> due;
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        // A request made in frame 10 is due from frame 11 on, and only in its own world. One made
        // with no world is taken by whichever world pumps first.
        bool ripe = !it->world || (it->world == world && it->frame < world->frame());
        if (ripe) {
            // Due requests leave `pending` before any callback runs, because a callback that
            // queues another would invalidate the iterators of this loop.
            due.push_back(std::move(*it));
            it = s.pending.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks may ask for more; those land in `pending` and wait for a later frame.
    for (PendingLoad& p : due) {
        // A failed load completes too, with a null asset, so a waiting caller is not left hanging.
        // Asset and isDone are set before the callback, which may read them.
        p.request->asset = Resources::LoadAsset(p.path, p.kind);
        p.request->isDone = true;
        if (p.request->completed) p.request->completed(*p.request);
    }
}

void EnsurePump() {
    Store& s = TheStore();
    World* world = World::TryCurrent();
    // With no world there is nothing to hook. Requests queued then wait until a later load call
    // finds a world and installs the pump.
    if (!world || std::find(s.pumped.begin(), s.pumped.end(), world) != s.pumped.end()) return;
    s.pumped.push_back(world);
    // Shared, so that copies of the hook hold one guard and its destructor runs once, when the
    // last copy is gone.
    auto guard = std::make_shared<PumpGuard>(world);
    // The store outlives every world, so its list can be held here: the hook runs every frame.
    world->AddFrameHook(FramePhase::Late, [guard, &pending = s.pending] {
        if (!pending.empty()) CompleteDueRequests(guard->world);
    });
}

}  // namespace

// ---------------------------------------------------------------- Resources

void Resources::SetRoot(fs::path root) {
    Store& s = TheStore();
    if (root == s.root) return;  // the same files: what was read from them holds
    s.root = std::move(root);
    s.canonicalRoot.clear();
    // Cached assets came from the old root. Queued requests stay and will be read from the new
    // one.
    ClearCache();
}

const fs::path& Resources::root() { return TheStore().root; }

void Resources::ClearCache() {
    // Only the store's references go: assets still held elsewhere live on, and the next load of
    // such a path makes a new object.
    TheStore().assets.clear();
    TheStore().spriteLists.clear();
}

fs::path Resources::Locate(std::string_view path, AssetKind kind) {
    // Only looks for the file and reads nothing, so a found path may still fail to load. Empty
    // means refused or not found.
    if (Refused(path)) return {};
    const std::string p(path);
    if (kind != AssetKind::Any) return Existing(p, kind);
    for (AssetKind k : kConcreteKinds)
        if (fs::path file = Existing(p, k); !file.empty()) return file;
    return {};
}

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view path, AssetKind kind) {
    // Comes before the early returns, so that even a cached or empty load gives a newly current
    // world its pump.
    EnsurePump();
    if (path.empty()) return nullptr;
    Store& s = TheStore();
    std::string key = CacheKey(path, kind);
    // Only a path that stays inside the root is ever kept, so a kept one needs no second look.
    if (kind != AssetKind::Any)
        if (auto it = s.assets.find(key); it != s.assets.end()) return it->second;
    if (Refused(path)) return nullptr;
    const std::string p(path);
    if (kind == AssetKind::Any) {
        // The asset is loaded and kept under its concrete kind; nothing is stored for Any, so such
        // a call searches the disk each time.
        for (AssetKind k : kConcreteKinds)
            if (!Existing(p, k).empty()) return LoadAsset(path, k);
        return nullptr;
    }
    fs::path file = Existing(p, kind);
    if (file.empty()) return nullptr;
    std::shared_ptr<Asset> asset = ReadAsset(kind, file, p);
    // Failures are not kept: the next call tries the disk again, and may log the same error again.
    if (!asset) return nullptr;
    // Set here for all kinds, so the readers need not know the resource path. Sheet frames inherit
    // this path but get their own names.
    asset->path = p;
    asset->name = LastPart(p);
    s.assets[key] = asset;
    return asset;
}

std::vector<std::shared_ptr<Sprite>> Resources::LoadAllSprites(std::string_view path) {
    Store& s = TheStore();
    // As with single assets, a kept list's path passed the root check when it was kept.
    if (auto it = s.spriteLists.find(path); it != s.spriteLists.end()) return it->second;
    if (Refused(path)) return {};
    const std::string p(path);

    std::vector<std::shared_ptr<Sprite>> sprites;
    std::error_code ec;
    const fs::path sheet = s.root / (p + ".sheet.json");
    // An empty path means the root folder itself.
    const fs::path folder = p.empty() ? s.root : s.root / p;
    // Sheet first, then folder, then single image. A sheet that yields no frames does not fall
    // back to its image.
    if (fs::is_regular_file(sheet, ec) && InsideRoot(sheet)) {
        sprites = ReadSheet(sheet, p);
    } else if (fs::is_directory(folder, ec) && (p.empty() || InsideRoot(folder))) {
        std::vector<std::string> stems;
        for (auto& entry : fs::directory_iterator(folder, ec))
            if (entry.is_regular_file(ec) && entry.path().extension() == ".png") stems.push_back(entry.path().stem().string());
        // Directory order is unspecified, so sorting keeps the result the same everywhere. It
        // compares characters, not numbers: "run_10" comes before "run_2".
        std::sort(stems.begin(), stems.end());
        for (const std::string& stem : stems) {
            const std::string child = p.empty() ? stem : p + "/" + stem;
            // A sheet's image stands for its frames.
            if (fs::is_regular_file(s.root / (child + ".sheet.json"), ec)) {
                // The nested call also keeps the child's own list. Subfolders are not entered,
                // since only .png files were gathered.
                for (auto& frame : LoadAllSprites(child)) sprites.push_back(frame);
            } else if (auto sprite = Load<Sprite>(child)) {
                sprites.push_back(std::move(sprite));
            }
        }
    } else if (auto sprite = Load<Sprite>(p)) {
        sprites.push_back(std::move(sprite));
    }
    // An empty result is not kept, so files added later are found.
    if (!sprites.empty()) s.spriteLists[p] = sprites;
    return sprites;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsyncAsset(std::string_view path, AssetKind kind) {
    EnsurePump();
    auto request = std::make_shared<ResourceRequest>();
    World* world = World::TryCurrent();
    // The path is copied because the caller's view may be gone by the time the request is due.
    // Nothing is checked or loaded here; a bad path shows up as a null asset on completion.
    TheStore().pending.push_back({request, std::string(path), kind, world, world ? world->frame() : 0});
    return request;
}

}  // namespace engine
