/*
 * Checks how the resource store finds, reads, caches and delivers assets, using small files that
 * each test writes below a root folder of its own. Paths are given without an extension; the
 * requested kind picks the file, and a repeated load returns the object already cached. The root
 * and the cache belong to the store as a whole, so tests set up an AssetRoot before they load. A
 * HeadlessWorld captures the log, which separates a refused path, a missing file and a broken one.
 * It also drives asynchronous requests, which finish only when a world steps.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/AssetRoot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "support/HeadlessWorld.h"

using engine::AssetKind;
using engine::Resources;
using testing_support::HeadlessWorld;

namespace {

// The cast to int lets the result be compared with plain integer literals without a
// signed/unsigned warning.
int Count(const HeadlessWorld& w, engine::LogType type) { return static_cast<int>(w.Lines(type).size()); }

}  // namespace

// ---------------------------------------------------------------- paths

TEST(ResourcesPath, RefusesPathsThatLeaveTheRoot) {
    // Null alone would not prove a refusal, since a missing file gives null too. The single
    // warning is what tells them apart, because a missing file is silent.
    HeadlessWorld w;
    AssetRoot root;
    root.Write("Notes/inside.txt", "in");
    // A file beside the root, reachable by ".." or a link, must never be read.
    const auto outside = root.dir().parent_path() / (root.dir().filename().string() + "-outside");
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "secret.txt") << "secret";
    // These two paths contain no "..", so their text looks harmless; they leave the root only once
    // the links are resolved.
    std::filesystem::create_directory_symlink(outside, root.dir() / "Linked");
    std::filesystem::create_symlink(outside / "secret.txt", root.dir() / "Notes/alias.txt");

    struct Case { const char* path; bool refused; };
    // The first entry is the control: a plain path inside the root must load without a warning.
    const Case cases[] = {
        {"Notes/inside", false},
        {"../x/secret", true},
        {"Notes/../../x/secret", true},
        {"Notes/../Notes/inside", true},  // ".." is refused even when it would come back
        {"/etc/hostname", true},
        {"Notes\\inside", true},
        {"Linked/secret", true},   // a folder link pointing out
        {"Notes/alias", true},     // a file link pointing out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Cleared for each case, so that the count below covers only this path's load.
        w.ClearLog();
        auto text = Resources::Load<engine::TextAsset>(c.path);
        EXPECT_EQ(text == nullptr, c.refused);
        EXPECT_EQ(Count(w, engine::LogType::Warning), c.refused ? 1 : 0);
        // Locate is held to the same rule as Load. It comes after the count, so anything it logs
        // is not counted for this case.
        EXPECT_EQ(Resources::Locate(c.path, AssetKind::TextAsset).empty(), c.refused);
    }
    // The folder lies beside the root, not in it, so the test removes it itself.
    std::filesystem::remove_all(outside);
}

// An absent asset is an ordinary answer, not an error: callers must check for null or an empty
// list. An empty path is treated the same way.
TEST(ResourcesPath, MissingIsNullWithoutAMessage) {
    HeadlessWorld w;
    AssetRoot root;
    EXPECT_EQ(Resources::Load<engine::Sprite>("Art/none"), nullptr);
    EXPECT_EQ(Resources::LoadAsset("", AssetKind::Any), nullptr);
    EXPECT_TRUE(Resources::LoadAllSprites("Art/none").empty());
    EXPECT_TRUE(w.log().empty());
}

// ---------------------------------------------------------------- kinds

TEST(ResourcesKinds, ExtensionDecidesTheKind) {
    HeadlessWorld w;
    AssetRoot root;
    root.Write("A/tpl.json", R"({"name": "T"})");
    root.WritePng("A/img.png", 4, 2);
    root.WriteWav("A/beep.wav", 8000, 1, 8000);
    root.WriteOgg("A/song.ogg", 44100, 2, 44100 * 3);
    root.Write("A/note.txt", "\xEF\xBB\xBFhello");
    // The first candidate does not exist, and the second is relative to the folder of the .font
    // file, so the search has to go on and end at A/face.ttf.
    root.Write("A/face.font", R"({"files": ["/no/such/font.ttf", "face.ttf"], "index": 2})");
    // Loading the alias needs this file only to exist; its content is not a font, and yet no error
    // is expected.
    root.Write("A/face.ttf", "not really a font, but it exists");
    root.Write("A/sheet.sheet.json", R"({"frames": []})");

    struct Case { const char* path; AssetKind kind; };
    const Case cases[] = {{"A/tpl", AssetKind::Template},     {"A/img", AssetKind::Sprite},
                          {"A/beep", AssetKind::AudioClip},   {"A/song", AssetKind::AudioClip},
                          {"A/note", AssetKind::TextAsset},   {"A/face", AssetKind::Font}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto asset = Resources::LoadAsset(c.path, c.kind);
        ASSERT_NE(asset, nullptr);
        // The asset keeps the path it was asked for, without extension, and its name is the last
        // part: "A/img" is named "img".
        EXPECT_EQ(asset->path, c.path);
        EXPECT_EQ(asset->name, std::filesystem::path(c.path).filename().string());
        EXPECT_EQ(Resources::LoadAsset(c.path, AssetKind::Any), asset) << "Any finds the same cached asset";
        // Picks a kind that differs from the real one: sprites are asked for as text, and the rest
        // as sprites. The asset is already cached here, so the cache must respect the kind as
        // well.
        EXPECT_EQ(Resources::LoadAsset(c.path, c.kind == AssetKind::Sprite ? AssetKind::TextAsset : AssetKind::Sprite),
                  nullptr) << "another kind finds nothing";
    }
    // With ".json" added, this path would name the sheet file exactly, so the template lookup has
    // to leave sheets out.
    EXPECT_EQ(Resources::Load<engine::Template>("A/sheet.sheet"), nullptr) << "a sheet is not a template";
    EXPECT_EQ(Resources::Load<engine::TextAsset>("A/note")->text, "hello") << "the byte-order mark goes";
    auto font = Resources::Load<engine::Font>("A/face");
    EXPECT_EQ(font->file, (root.dir() / "A/face.ttf").string()) << "the first existing file wins";
    EXPECT_EQ(font->faceIndex, 2);
    EXPECT_TRUE(w.Errors().empty());
}

// The file is rewritten between loads, so old text shows that the cache answered and new text that
// the disk was read.
TEST(ResourcesKinds, CacheHoldsUntilClearedOrRootChanges) {
    AssetRoot root;
    root.Write("note.txt", "one");
    auto first = Resources::Load<engine::TextAsset>("note");
    root.Write("note.txt", "two");
    // Compares pointers: the same object comes back although the file now says "two".
    EXPECT_EQ(Resources::Load<engine::TextAsset>("note"), first);
    Resources::ClearCache();
    EXPECT_EQ(Resources::Load<engine::TextAsset>("note")->text, "two");
    // Setting the root it has forgets nothing; another root, and back, reads afresh.
    auto second = Resources::Load<engine::TextAsset>("note");
    root.Write("note.txt", "three");
    // The disk says "three" by now, but setting an unchanged root must not drop the cache, so the
    // object with "two" is still returned.
    Resources::SetRoot(root.dir());
    EXPECT_EQ(Resources::Load<engine::TextAsset>("note"), second);
    // Leaving the root and coming back ends at the same folder, yet the cache was dropped on the
    // way.
    Resources::SetRoot(root.dir() / "elsewhere");
    Resources::SetRoot(root.dir());
    EXPECT_EQ(Resources::Load<engine::TextAsset>("note")->text, "three");
}

// The two files differ in severity. A well-formed alias whose fonts are not installed still loads,
// with an empty file and a warning; one without the "files" list is malformed, giving null and an
// error that names it.
TEST(ResourcesKinds, FontAliasWithNoInstalledFileWarnsAndLoads) {
    HeadlessWorld w;
    AssetRoot root;
    root.Write("Fonts/Missing.font", R"({"files": ["/no/such/font.ttf"]})");
    root.Write("Fonts/Broken.font", R"({"file": "/x.ttf"})");
    auto missing = Resources::Load<engine::Font>("Fonts/Missing");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->file.empty());
    EXPECT_EQ(w.Lines(engine::LogType::Warning).size(), 1u);
    EXPECT_EQ(Resources::Load<engine::Font>("Fonts/Broken"), nullptr);
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("Fonts/Broken.font"), std::string::npos);
}

// ---------------------------------------------------------------- headers

TEST(ResourcesHeaders, PngSizeFromIhdr) {
    AssetRoot root;
    // Width and height differ, so swapped fields would be noticed. The sprite's rect covers the
    // whole image.
    root.WritePng("Art/wide.png", 300, 17);
    auto sprite = Resources::Load<engine::Sprite>("Art/wide");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->textureWidth, 300);
    EXPECT_EQ(sprite->textureHeight, 17);
    EXPECT_EQ(sprite->rect, (engine::Rect{0, 0, 300, 17}));
    EXPECT_EQ(sprite->file, (root.dir() / "Art/wide.png").string());
}

TEST(ResourcesHeaders, WavAndOggLengthRateChannels) {
    AssetRoot root;
    // The last argument counts samples per channel: 11025 at 22050 Hz is 0.5 s, whatever the two
    // channels. The Ogg file has 120000 at 48000 Hz, which is 2.5 s.
    root.WriteWav("Music/a.wav", 22050, 2, 22050 / 2);
    root.WriteOgg("Music/b.ogg", 48000, 1, 48000 * 5 / 2);
    auto wav = Resources::Load<engine::AudioClip>("Music/a");
    auto ogg = Resources::Load<engine::AudioClip>("Music/b");
    ASSERT_NE(wav, nullptr);
    ASSERT_NE(ogg, nullptr);
    EXPECT_EQ(wav->frequency, 22050);
    EXPECT_EQ(wav->channels, 2);
    EXPECT_FLOAT_EQ(wav->length, 0.5f);
    EXPECT_EQ(ogg->frequency, 48000);
    EXPECT_EQ(ogg->channels, 1);
    EXPECT_FLOAT_EQ(ogg->length, 2.5f);
}

// Each file breaks at a different point, and each must give null and one error. The errors are
// read by index, so the loads below must keep their order.
TEST(ResourcesHeaders, CorruptFilesAreOneErrorEach) {
    HeadlessWorld w;
    AssetRoot root;
    root.Write("Bad/img.png", "GIF89a not a png at all");
    root.Write("Bad/short.wav", "RIFF");
    // The explicit length of 20 keeps the zero bytes, at which a plain C string would end. The
    // file stops after its 16-byte format chunk, so no data chunk follows.
    root.Write("Bad/nodata.wav", std::string("RIFF\0\0\0\0WAVEfmt \x10\0\0\0", 20) + std::string(16, '\1'));
    // A proper Ogg page start, but with an Opus header inside, so the container check alone would
    // let it through.
    root.Write("Bad/opus.ogg", std::string("OggS\0\2", 6) + std::string(20, '\0') + "\x01\x13OpusHead.................");
    EXPECT_EQ(Resources::Load<engine::Sprite>("Bad/img"), nullptr);
    EXPECT_EQ(Resources::Load<engine::AudioClip>("Bad/short"), nullptr);
    EXPECT_EQ(Resources::Load<engine::AudioClip>("Bad/nodata"), nullptr);
    EXPECT_EQ(Resources::Load<engine::AudioClip>("Bad/opus"), nullptr);
    auto errors = w.Errors();
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("Bad/img.png"), std::string::npos);
    EXPECT_NE(errors[2].find("without a data chunk"), std::string::npos);
    EXPECT_NE(errors[3].find("Vorbis"), std::string::npos);
}

// ---------------------------------------------------------------- sheets and folders

TEST(ResourcesSheet, FramesInSheetOrderWithRectsAndPivots) {
    HeadlessWorld w;
    AssetRoot root;
    root.WritePng("Art/digits.png", 40, 10);
    // The frame "bad" ends at 35 + 10 = 45, beyond the image width of 40. It still counts as index
    // 2, which is why the unnamed frame after it becomes digits_3 and not digits_2.
    root.Write("Art/digits.sheet.json", R"({"frames": [
        {"name": "nine", "rect": [30, 0, 10, 10], "pivot": [0, 1]},
        {"name": "zero", "rect": [0, 0, 10, 10]},
        {"name": "bad", "rect": [35, 0, 10, 10]},
        {"rect": [10, 0, 10, 10]}
    ]})");
    auto frames = Resources::LoadAllSprites("Art/digits");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0]->name, "nine");
    EXPECT_EQ(frames[0]->rect, (engine::Rect{30, 0, 10, 10}));
    EXPECT_EQ(frames[0]->pivot, (engine::Vector2{0, 1}));
    EXPECT_EQ(frames[1]->name, "zero");
    // A frame without a pivot gets the centre.
    EXPECT_EQ(frames[1]->pivot, (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(frames[2]->name, "digits_3") << "an unnamed frame is named after the sheet and its index";
    EXPECT_EQ(frames[2]->textureWidth, 40);
    ASSERT_EQ(w.Errors().size(), 1u) << "the frame outside the image";
    // The message gives the sheet file and the position within its JSON, so the faulty frame can
    // be found directly.
    EXPECT_NE(w.Errors()[0].find("Art/digits.sheet.json: /frames/2: "), std::string::npos) << w.Errors()[0];
    EXPECT_EQ(Resources::LoadAllSprites("Art/digits"), frames) << "cached";
}

// Files come by name, not in the order they were written. An image with a sheet is replaced by its
// frames in sheet order, s1 before s0. Text files and subfolders are passed over.
TEST(ResourcesSheet, FolderGivesItsPngsByNameAndSheetsByFrame) {
    AssetRoot root;
    root.WritePng("Icons/icon_b.png", 2, 2);
    root.WritePng("Icons/icon_a.png", 1, 1);
    root.WritePng("Icons/strip.png", 4, 2);
    root.Write("Icons/strip.sheet.json", R"({"frames": [{"name": "s1", "rect": [2, 0, 2, 2]}, {"name": "s0", "rect": [0, 0, 2, 2]}]})");
    root.Write("Icons/readme.txt", "not a sprite");
    root.WritePng("Icons/Sub/deeper.png", 1, 1);
    std::vector<std::string> names;
    for (auto& s : Resources::LoadAllSprites("Icons")) names.push_back(s->name);
    EXPECT_EQ(names, (std::vector<std::string>{"icon_a", "icon_b", "s1", "s0"}));
    // The folder listing and a direct load share one cached sprite.
    EXPECT_EQ(Resources::LoadAllSprites("Icons")[0], Resources::Load<engine::Sprite>("Icons/icon_a"));
}

// ---------------------------------------------------------------- async

namespace {

// Asks once, from inside a frame, and keeps the request so that the test can follow its state.
struct AsyncAsker : engine::Behaviour {
    std::shared_ptr<engine::ResourceRequest> request;
    void Update() override {
        if (!request) request = Resources::LoadAsync<engine::TextAsset>("note");
    }
};

}  // namespace

// Even a file that is ready at once is delivered later, so a caller can finish its own setup
// before the callback runs.
TEST(ResourcesAsync, CompletesOnALaterFrameNeverInsideTheCall) {
    HeadlessWorld w;
    AssetRoot root;
    root.Write("note.txt", "later");
    int calls = 0;
    std::string got;
    auto request = Resources::LoadAsync<engine::TextAsset>("note", [&](std::shared_ptr<engine::TextAsset> t) {
        ++calls;
        got = t ? t->text : "null";
    });
    EXPECT_FALSE(request->isDone);
    EXPECT_EQ(calls, 0);
    w.Step();
    EXPECT_TRUE(request->isDone);
    EXPECT_EQ(request->Get<engine::TextAsset>()->text, "later");
    EXPECT_EQ(got, "later");
    // Further frames must not call back again.
    w.Step(3);
    EXPECT_EQ(calls, 1);
}

// A request made in a frame's Update has to wait for the following frame, while one made between
// frames finishes in the very next step.
TEST(ResourcesAsync, AskedDuringAFrameCompletesOnTheNext) {
    HeadlessWorld w;
    AssetRoot root;
    root.Write("note.txt", "x");
    auto* asker = engine::GameObject::Create("Asker")->AddComponent<AsyncAsker>();
    w.Step();  // Update asks; the same frame's late phase must not answer
    ASSERT_NE(asker->request, nullptr);
    EXPECT_FALSE(asker->request->isDone);
    w.Step();
    EXPECT_TRUE(asker->request->isDone);
}

// Failure still completes: the callback runs with null and isDone turns true, so nobody waits
// forever for a missing file.
TEST(ResourcesAsync, MissingPathCompletesWithNull) {
    HeadlessWorld w;
    AssetRoot root;
    bool called = false;
    auto request = Resources::LoadAsync<engine::Sprite>("Art/none", [&](std::shared_ptr<engine::Sprite> s) {
        called = true;
        EXPECT_EQ(s, nullptr);
    });
    w.Step();
    EXPECT_TRUE(request->isDone);
    EXPECT_TRUE(called);
    EXPECT_EQ(request->asset, nullptr);
}

TEST(ResourcesAsync, WithoutAWorldWaitsForTheNextWorldThatUsesTheStore) {
    AssetRoot root;
    root.Write("note.txt", "x");
    // The precondition of this test: a world left over would take the request at once.
    ASSERT_EQ(engine::World::TryCurrent(), nullptr);
    auto early = Resources::LoadAsync<engine::TextAsset>("note");
    HeadlessWorld w;
    EXPECT_FALSE(early->isDone);
    // This call is what makes the new world use the store; merely creating the world left the
    // early request unfinished.
    auto other = Resources::LoadAsync<engine::TextAsset>("note");
    w.Step();
    EXPECT_TRUE(early->isDone);
    EXPECT_TRUE(other->isDone);
    // Both requests name the same path, so they share one asset.
    EXPECT_EQ(early->asset, other->asset);
}

TEST(ResourcesAsync, DiesWithItsWorld) {
    AssetRoot root;
    root.Write("note.txt", "x");
    bool called = false;
    // Held outside the block so that the request can still be examined once its world is gone.
    std::shared_ptr<engine::ResourceRequest> request;
    {
        HeadlessWorld first;
        request = Resources::LoadAsync<engine::TextAsset>("note", [&](std::shared_ptr<engine::TextAsset>) { called = true; });
    }
    HeadlessWorld second;
    // Makes the second world use the store, which is what picks up requests made without a world.
    // One that belonged to the first world must not be picked up this way.
    Resources::Load<engine::TextAsset>("note");
    // One step is enough to finish a live request, so two leave no doubt that this one is dead.
    second.Step(2);
    EXPECT_FALSE(request->isDone);
    EXPECT_FALSE(called);
}
