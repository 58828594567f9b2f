// Every resource the game's code names itself must exist: the resource paths written in its sources,
// and the cards and monsters of its name tables. A renamed template or a typo in a path fails here,
// not in a player's run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "game/cards/CardNames.h"
#include "game/combatants/MonsterNames.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = TICKDECK_ASSET_DIR;

bool Exists(const std::string& path) {
    engine::Resources::SetRoot(kAssets);
    const fs::path file = engine::Resources::Locate(path, engine::AssetKind::Any);
    return !file.empty() && fs::exists(file);
}

// A card by short id, through the folders the deck looks in.
bool CardExists(const std::string& id) {
    for (const char* folder : {"Prefabs/Card/Normal/", "Prefabs/Card/Advanced/", "Prefabs/Card/Middle/", "Prefabs/Card/"})
        if (Exists(folder + id)) return true;
    return false;
}

// The string literals of the game's sources that are whole resource paths, outside comments; a literal
// joined to more text with + is only part of a path, and left out.
std::set<std::string> PathsInCode() {
    // A folder ("Prefabs/Card/") or a stem to be completed ("icon_buff/icon_") ends in / or _.
    const std::regex literal(R"re("((?:Prefabs|UI|Art|Scenes|Music|TestPrefab)/[^"{}<>]*[^/_"])")re");
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets.parent_path() / "game")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            const auto comment = line.find("//");
            std::string code = line.substr(0, comment);
            for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
                const auto after = code.find_first_not_of(' ', static_cast<size_t>(it->position() + it->length()));
                const auto before = code.find_last_not_of(' ', static_cast<size_t>(it->position()) - 1);
                const bool joined = (after != std::string::npos && code[after] == '+') ||
                                    (it->position() > 0 && before != std::string::npos && code[before] == '+');
                if (!joined) paths.insert((*it)[1]);
            }
        }
    }
    return paths;
}

void Check(const std::string& name, bool exists) { EXPECT_TRUE(exists) << name << " is named in code but missing"; }

}  // namespace

TEST(NamedResources, EveryResourcePathInTheCodeExists) {
    const std::set<std::string> paths = PathsInCode();
    EXPECT_GT(paths.size(), 10u) << "the scan found the sources";
    for (const std::string& path : paths) EXPECT_TRUE(Exists(path)) << path;
}

TEST(NamedResources, EveryCardAndMonsterOfTheNameTablesExists) {
    using namespace CardName;
    for (const char* id : {Stun, Hallucination, Wail, Frostbite, Shock, Parasite, SunFang, MoonFang, ShieldBreaker, Counter})
        Check(id, Exists(NormalTemplate(id)) || CardExists(id));
    Check(RoomRecord, CardExists(RoomRecord));
    EXPECT_TRUE(Exists(CounterTemplate));
    for (const char* id : kSelfQueuingOmens) Check(id, Exists(NormalTemplate(id)));
    for (const char* id : kBurstAttacks) Check(id, CardExists(id));
    for (const char* id : kUsedTraceCards) Check(id, CardExists(id));
    for (const char* id : kTookEffectTraceCards) Check(id, CardExists(id));
    for (const char* cls : {kAimOnlyClass, kSporeStrikeObject}) Check(cls, engine::ComponentRegistry::Find(cls) != nullptr);

    for (const char* monster : {MonsterName::CoinCollector, MonsterName::Grower})
        Check(monster, Exists(std::string("Prefabs/Monster/") + monster));
    for (const auto& entry : MonsterName::StartingBuffTable()) {
        std::string name = entry.objectName;
        name.erase(name.find("(Clone)"));
        Check(name, Exists("Prefabs/Monster/" + name));
    }
}
