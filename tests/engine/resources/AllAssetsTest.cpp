// Every file under the real asset root loads by its kind without a single error, so a typo in
// content fails here instead of in a player's run.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "support/HeadlessWorld.h"

TEST(AllAssets, LoadWithoutErrors) {
    namespace fs = std::filesystem;
    const fs::path root = TICKDECK_ASSET_DIR;
    const fs::path previous = engine::Resources::root();
    ASSERT_TRUE(fs::is_directory(root)) << root;
    testing_support::HeadlessWorld w;  // captures the log
    engine::Resources::SetRoot(root);

    int loaded = 0;
    for (auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string rel = entry.path().lexically_relative(root).generic_string();
        const std::string ext = entry.path().extension().string();
        const std::string stem = rel.substr(0, rel.size() - ext.size());
        SCOPED_TRACE(rel);
        bool ok = false;
        if (rel.ends_with(".sheet.json")) {
            ok = !engine::Resources::LoadAllSprites(rel.substr(0, rel.size() - 11)).empty();
        } else if (ext == ".json") {
            ok = engine::Resources::Load<engine::Template>(stem) != nullptr;
        } else if (ext == ".png") {
            ok = engine::Resources::Load<engine::Sprite>(stem) != nullptr;
        } else if (ext == ".wav" || ext == ".ogg") {
            ok = engine::Resources::Load<engine::AudioClip>(stem) != nullptr;
        } else if (ext == ".txt") {
            ok = engine::Resources::Load<engine::TextAsset>(stem) != nullptr;
        } else if (ext == ".font") {
            ok = engine::Resources::Load<engine::Font>(stem) != nullptr;
        } else if (ext == ".md" || ext == ".svg" || ext == ".ttf" || ext == ".otf" || ext == ".ttc") {
            continue;  // documentation (the balance report's charts too), and font files that aliases point at
        } else {
            ADD_FAILURE() << "no asset kind reads " << ext << " files";
            continue;
        }
        EXPECT_TRUE(ok) << "did not load";
        ++loaded;
    }
    engine::Resources::SetRoot(previous);
    for (const std::string& e : w.Errors()) ADD_FAILURE() << e;
    RecordProperty("assets", loaded);
}
