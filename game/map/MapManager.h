#pragma once
// The map scene's manager. When it is made it fixes the run's seed and the run's sequences from it:
// the 300 offered cards (into the run store's card stream), the order of the common monster groups and
// the order of the adventure events. When it starts it builds the map through MapLayout (rooms, lines,
// orphan labels, the hidden room, the dead-end repair) under the scene object "Content", then scrolls
// the map view from the final room up to the entrance.
//
// It is also the room's encounter for the battle (MapEncounterData): the common groups and their
// monsters come from the authored groups asset the scene points at, the hard and boss monsters from
// the scene, the cursor and the room kind are set as rooms are entered. And it holds the run's
// adventures (MapAdventureData): the order drawn from the seed and the nine event templates of the
// scene, which the adventure view reads.
//
// The seeded sequences draw from engine::SeededRandom, our PCG32 (the XSH-RR output of a 64-bit LCG
// with multiplier 6364136223846793005, seeded as pcg32_srandom(seed, seed) with the seed's 32 bits
// taken unsigned), a bounded draw in [0, n) being the first output r >= 2^32 mod n, taken mod n. Shared
// seeds must give the same map for good, so this generator and its seeding never change.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/resources/Template.h"
#include "game/framework/Singleton.h"
#include "game/map/MapAdventureData.h"
#include "game/map/MapEncounterData.h"
#include "game/map/MapLayout.h"

namespace engine {
class ScrollRect;
class Text;
}
class CommonMonsterGroups;

// A weighted range of offered cards: ids startId..endId are the cards "B_" + (id + 4).
struct CardInterval {
    int startId = 0;
    int endId = 0;
    int weight = 0;
};

// A cell of the map: the room object standing there, or the template of the "Empty" marker.
struct RoomCell {
    engine::Ref<engine::GameObject> object;
    std::shared_ptr<engine::Template> marker;
    bool isSet() const { return object != nullptr || marker != nullptr; }
    const std::string& name() const;  // the object's, else the template's, else noName
    static inline const std::string noName;
};
using RoomRow = std::shared_ptr<std::vector<RoomCell>>;

class MapManager : public Singleton<MapManager>, public MapEncounterData, public MapAdventureData, private MapLayout::Builder {
public:
    static constexpr int BASE = 31;
    static constexpr int PRIME = 1000000007;
    // A seed name for the whole run, set from the command line (--seed); it beats the scene's.
    static inline std::string runSeedName;

    std::string seedName;
    int seedId = 0;
    int maxTopCount = 12;
    int maxAdventureId = 9;
    std::vector<CardInterval> cardIntervals{{1, 17, 5}, {18, 29, 4}, {30, 38, 1}};
    engine::Ref<CommonMonsterGroups> commonMonsterGroups;  // fills commonData, enemies, hardEnemies, bossEnemies
    std::vector<std::string> weightedCards;

    // 0 common, 1 hard, 2 shop with rest site, 3 adventure, 4 "Empty", 5 the final room, 6 hidden.
    std::vector<std::shared_ptr<engine::Template>> RoomType;
    engine::Ref<engine::GameObject> EpisodesInGame;  // "Content", found at start
    engine::Vector3 PADDLEVECTOR3;
    float roomWidth = 160;
    float roomHeight = 80;
    float lineWidth = 2;
    engine::Ref<engine::GameObject> lineConnect;
    std::shared_ptr<engine::Template> antLinePrefab;
    engine::Ref<engine::ScrollRect> scrollRect;

    std::vector<RoomRow> RoomInGame;  // maxTopCount rows of six cells
    std::vector<engine::Ref<engine::GameObject>> roomS;  // every room object the generator placed

    // --- the seed and the sequences ---
    static std::string GenerateRandomString13();
    static int SeedNameHash(const std::string& seedName);
    // (hash + PRIME) rem PRIME in 32-bit arithmetic: negative when the sum wraps.
    static int32_t SeedIdOf(const std::string& seedName);
    std::vector<std::string> GenerateWeightedCardSequence(int count);
    std::vector<std::string> GenerateMonsterSequence(int count);
    std::vector<std::string> GenerateAdventureSequence(int count);

    // --- the map ---
    // Builds the map once, when the manager starts; the layout made at creation is filled by it.
    void GenerateMap();
    int MaxTopCount() const { return maxTopCount; }
    // The cells' kinds, ids and moves (IdInGame, isConnect, isReach, doubleArrive); null before Awake.
    const MapLayout* layout() const { return layout_.get(); }
    // The move matrix, shared: it stays valid for a holder after the map is gone.
    std::shared_ptr<const MapLayout> DoubleArrive() const { return layout_; }
    // A copy of the rows; the rows themselves are the live ones.
    std::vector<RoomRow> RoomInGamePublic() const { return RoomInGame; }
    // The text label of a room object this map placed, or null.
    engine::Text* LabelOf(engine::GameObject* room) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlaceRoom(int floor, int room, int slot, const std::string& name, float x, float y,
                   const std::optional<std::string>& label) override;
    void SetLabel(int floor, int room, const std::string& text) override;
    void DrawLine(int ownerFloor, int ownerRoom, int otherFloor, int otherRoom, bool intoFinal) override;
    std::vector<MapLayout::Kind> RoomKinds() const;
    std::vector<std::string> ShuffledSequence(int count, int upperBound, int32_t seed, bool addMonsterRooms);
    engine::Routine IntroScroll();

    std::shared_ptr<MapLayout> layout_;
};
