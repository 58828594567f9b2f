/*
 * Sets up the map scene of a run. Awake settles the seed name, hashes it to a seed id and draws
 * the card, monster and adventure sequences from that id; Start then finds the content holder and
 * lets MapLayout work out the map. While it runs, the layout calls back into PlaceRoom, SetLabel
 * and DrawLine, which turn its decisions into room objects and lines and keep RoomInGame up to
 * date. The order is fixed: the sequences and the layout need the seed id, and a line needs both
 * of its rooms. A coroutine then scrolls the view over the map.
 */
#include "game/map/MapManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "game/cards/monster/CommonMonsterGroups.h"
#include "game/framework/UIManager.h"
#include "game/menus/PlayerStatusBar.h"
#include "game/rundata/GameDataMgr.h"

REGISTER_COMPONENT(MapManager, FIELD(seedName), FIELD(maxTopCount), FIELD(maxAdventureId), FIELD(adventureData), FIELD(commonMonsterGroups),
                   FIELD(commonData), FIELD(enemies), FIELD(hardEnemies), FIELD(bossEnemies), FIELD(RoomType), FIELD(PADDLEVECTOR3),
                   FIELD(roomWidth), FIELD(roomHeight), FIELD(lineWidth), FIELD(lineConnect), FIELD(antLinePrefab),
                   FIELD(scrollRect))

namespace {

constexpr int kCards = 300;
constexpr int kMonsterEntries = 10;
constexpr int kAdventureEntries = 9;
constexpr int kArriveSize = 1500;
constexpr int kSlots = 7;
constexpr float kIntroSeconds = 3.5f;
// Over 3.5 seconds this makes 1.05, enough to carry the view from position 0 to 1, where
// IntroScroll clamps it.
constexpr float kIntroSpeed = 0.3f;  // of the view's height per second
const engine::Vector3 kFinalLineOffset{-10, -20, 0};

// At least three digits, zero-padded: 3 -> "003".
std::string ThreeDigits(int n) {
    std::string s = std::to_string(n);
    return s.size() >= 3 ? s : std::string(3 - s.size(), '0') + s;
}

// The UTF-16 code units of a UTF-8 text (the seed hash counts and mixes those).
std::u16string Utf16(const std::string& text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        uint32_t cp = b;
        // The lead byte tells how many bytes follow, and its marker bits are masked off: C3 A9
        // gives 3, then (3 << 6) | 0x29 = 0xE9.
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        if (extra) cp = b & (0x3Fu >> extra);
        ++i;
        for (; extra > 0 && i < text.size(); --extra, ++i) cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
        if (cp >= 0x10000) {
            // A character beyond 16 bits becomes two units: 0x1F600 gives 0xD83D and 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

engine::Text* LabelText(engine::GameObject* room) {
    engine::Transform* label = room ? room->transform()->Find("Label") : nullptr;
    return label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

const std::string& RoomCell::name() const {
    if (engine::GameObject* go = object.get()) return go->name;
    return marker ? marker->name : noName;
}

std::string MapManager::GenerateRandomString13() {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // The shared source, like every other gameplay draw: unseeded in play, fixed by --rng-seed.
    std::string out;
    for (int i = 0; i < 13; ++i) out += alphabet[size_t(engine::Random::Range(0, static_cast<int>(alphabet.size())))];
    return out;
}

// Code units are folded in one after another and their count is mixed in at the end, so both order
// and length matter. The 64-bit rotation by 13 is cut to its low 32 bits, which may read as
// negative; the sign is then dropped.
int MapManager::SeedNameHash(const std::string& seedName) {
    const std::u16string units = Utf16(seedName);
    int64_t h = 5381;
    for (char16_t c : units) h = (h * BASE + c) % PRIME;
    h = (h * (static_cast<int64_t>(units.size()) + 257) + 997) % PRIME;
    const uint64_t u = static_cast<uint64_t>(h);
    const auto r = static_cast<int32_t>(static_cast<uint32_t>((u << 13) | (u >> 51)));
    // The smallest int has no opposite and stays itself.
    return r >= 0 ? r : static_cast<int32_t>(0u - static_cast<uint32_t>(r));
}

// Added as unsigned because the sum may pass 2147483647. It then turns negative and the remainder
// keeps that sign, so a seed id lies between -(PRIME - 1) and PRIME - 1.
int32_t MapManager::SeedIdOf(const std::string& seedName) {
    const auto sum = static_cast<int32_t>(static_cast<uint32_t>(SeedNameHash(seedName)) + static_cast<uint32_t>(PRIME));
    return sum % PRIME;
}

std::vector<std::string> MapManager::GenerateWeightedCardSequence(int count) {
    std::vector<std::string> out;
    if (count <= 0 || cardIntervals.empty()) return out;
    int total = 0;
    for (const CardInterval& c : cardIntervals) total += c.weight;
    if (total <= 0) {
        engine::Debug::LogError("请设置有效的区间权重（至少一个区间权重>0）");
        return out;
    }
    int32_t s = seedId ^ 0x2a5f3c7d;
    for (int i = 0; i < count; ++i) {
        s = static_cast<int32_t>(static_cast<uint32_t>(s) * 1103515245u + 12345u) % 2147483647;
        // With a fresh source per card, its two draws, interval and number, depend only on its own
        // s and not on how much earlier cards drew.
        engine::SeededRandom source(s);
        const int r = source.Next(total);
        const CardInterval* chosen = &cardIntervals.front();
        int sum = 0;
        for (const CardInterval& c : cardIntervals) {
            sum += c.weight;
            // The first interval whose running sum passes r wins. With weights 3 and 1, r = 0 to 2
            // picks the first and r = 3 the second; a weight of 0 adds nothing and is passed over.
            if (sum > r) {
                chosen = &c;
                break;
            }
        }
        const int n = source.Next(chosen->startId, chosen->endId + 1);
        // Card names run four ahead of the drawn number: 1 gives "B_005".
        const std::string name = "B_" + ThreeDigits(n + 4);
        out.push_back(name);
        GameDataMgr::GetInstance().AddCardByName(name);
    }
    return out;
}

// Shuffles the numbers 1 to upperBound by swaps from the end, then deals them in that order,
// starting over when count is larger. With upperBound 4 and the order 3, 1, 4, 2, the fifth entry
// is "003" again.
std::vector<std::string> MapManager::ShuffledSequence(int count, int upperBound, int32_t seed, bool addMonsterRooms) {
    std::vector<std::string> out;
    if (count <= 0 || upperBound <= 0) return out;
    engine::SeededRandom source(seed);
    std::vector<int> numbers(static_cast<size_t>(upperBound));
    for (int i = 0; i < upperBound; ++i) numbers[size_t(i)] = i + 1;
    for (int n = upperBound; n > 1;) {
        const int k = source.Next(n);
        n -= 1;
        std::swap(numbers[size_t(k)], numbers[size_t(n)]);
    }
    for (int i = 0; i < count; ++i) {
        const int number = numbers[size_t(i % upperBound)];
        out.push_back(ThreeDigits(number));
        // Asked for by the adventure sequence only; repeated numbers are registered again.
        if (addMonsterRooms) GameDataMgr::GetInstance().AddMonsterRoom(number);
    }
    return out;
}

std::vector<std::string> MapManager::GenerateMonsterSequence(int count) {
    // Each sequence mixes the seed id with a constant of its own, so the lists do not start from
    // the same source state.
    return ShuffledSequence(count, maxMonsterId, seedId ^ 0x7e9d1b3f, false);
}

std::vector<std::string> MapManager::GenerateAdventureSequence(int count) {
    return ShuffledSequence(count, maxAdventureId, seedId ^ 0x5c7a2d8e, true);
}

void MapManager::Awake() {
    Singleton::Awake();
    MapEncounterData::Current = this;
    MapAdventureData::Current = this;
    if (const CommonMonsterGroups* groups = commonMonsterGroups.get()) groups->FillEncounter(*this);
    UIManager::GetInstance().ShowPanel<PlayerStatusBar>("PlayerStatusBar", E_UI_Layer::Mid);
    // The run's seed name wins over the scene's, and a random one is drawn only when both are
    // empty.
    if (!runSeedName.empty()) seedName = runSeedName;
    if (seedName.empty()) {
        seedName = GenerateRandomString13();
        engine::Debug::Log("生成新种子: " + seedName);
    }
    RoomInGame.clear();
    for (int f = 0; f < maxTopCount; ++f) RoomInGame.push_back(std::make_shared<std::vector<RoomCell>>());
    seedId = SeedIdOf(seedName);
    layout_ = std::make_shared<MapLayout>(seedId, RoomKinds(), maxTopCount, kArriveSize);
    engine::Debug::Log("最终seedId（模PRIME后）：{0}", seedId);

    weightedCards = GenerateWeightedCardSequence(kCards);
    monsters = GenerateMonsterSequence(kMonsterEntries);
    adventureIds = GenerateAdventureSequence(kAdventureEntries);
    std::string joined;
    for (const auto& name : weightedCards) joined += (joined.empty() ? "" : ", ") + name;
    engine::Debug::Log(joined);
    auto& data = GameDataMgr::GetInstance();
    for (int i = 0; i < kCards; ++i) engine::Debug::Log(data.GetCard());
}

void MapManager::OnDestroy() {
    // Cleared only while it still points here, so another record that has since taken Current
    // keeps its place.
    if (MapEncounterData::Current == this) MapEncounterData::Current = nullptr;
    if (MapAdventureData::Current == this) MapAdventureData::Current = nullptr;
}

void MapManager::Start() {
    EpisodesInGame = engine::GameObject::Find("Content");
    GenerateMap();
}

std::vector<MapLayout::Kind> MapManager::RoomKinds() const {
    // A template's label is read off a copy made under a sleeping holder, so nothing of it runs.
    std::vector<MapLayout::Kind> kinds;
    engine::GameObject* holder = engine::GameObject::Create("RoomKinds");
    holder->SetActive(false);
    for (const auto& tpl : RoomType) {
        // A missing template still takes an entry, so that positions in kinds match the slots of
        // RoomType.
        MapLayout::Kind kind{tpl ? tpl->name : std::string(), std::nullopt};
        if (tpl) {
            engine::GameObject* copy = engine::Instantiate(tpl, holder->transform(), false);
            if (engine::Text* label = LabelText(copy)) kind.label = label->text;
        }
        kinds.push_back(std::move(kind));
    }
    engine::Destroy(holder);
    return kinds;
}

void MapManager::GenerateMap() {
    if (RoomType.size() < size_t(kSlots)) {
        engine::Debug::LogError("RoomType需要{0}个房间模板，只有{1}个", kSlots, RoomType.size());
        return;
    }
    engine::GameObject* content = EpisodesInGame.get();
    if (content) content->transform()->SetPosition(PADDLEVECTOR3);
    // Blank cells must stand ready before Generate, because PlaceRoom writes straight into them.
    for (auto& row : RoomInGame) row->assign(MapLayout::kRooms, RoomCell{});
    layout_->roomWidth = roomWidth;
    layout_->roomHeight = roomHeight;
    // Without this object the layout records no moves at all, not just no lines.
    layout_->lineConnect = lineConnect != nullptr;
    layout_->builder = this;
    layout_->Generate();
    layout_->builder = nullptr;
    // The empty cells keep their marker.
    for (int f = 0; f < maxTopCount; ++f)
        for (int r = 0; r < MapLayout::kRooms; ++r) {
            const MapLayout::Cell& c = layout_->cell(f, r);
            // Empty cells are not reported to PlaceRoom, so their markers are read off the
            // finished layout. Unset cells, such as rooms 1 to 5 of floor 0, stay blank.
            if (c.isSet() && !c.placed) (*RoomInGame[size_t(f)])[size_t(r)] = RoomCell{nullptr, RoomType[size_t(c.slot)]};
        }
    StartCoroutine(IntroScroll());
}

void MapManager::PlaceRoom(int floor, int room, int slot, const std::string& name, float x, float y,
                           const std::optional<std::string>& label) {
    engine::GameObject* content = EpisodesInGame.get();
    engine::GameObject* obj = engine::Instantiate(RoomType[size_t(slot)], content ? content->transform() : nullptr, false);
    if (!obj) return;
    obj->name = name;
    obj->transform()->SetPosition(PADDLEVECTOR3 + engine::Vector3{x, y, 0});
    // A label comes only with a room that has a name of its own; otherwise the template's text
    // stands.
    if (label)
        if (engine::Text* text = LabelText(obj)) text->text = *label;
    (*RoomInGame[size_t(floor)])[size_t(room)] = RoomCell{obj, nullptr};
    // LabelOf answers only for rooms in this list, so a later SetLabel depends on this entry.
    roomS.emplace_back(obj);
}

void MapManager::SetLabel(int floor, int room, const std::string& text) {
    if (engine::Text* label = LabelOf((*RoomInGame[size_t(floor)])[size_t(room)].object.get())) label->text = text;
}

engine::Text* MapManager::LabelOf(engine::GameObject* room) const {
    const bool registered = std::any_of(roomS.begin(), roomS.end(), [room](const auto& r) { return r.get() == room; });
    return registered ? LabelText(room) : nullptr;
}

void MapManager::DrawLine(int ownerFloor, int ownerRoom, int otherFloor, int otherRoom, bool intoFinal) {
    engine::GameObject* owner = (*RoomInGame[size_t(ownerFloor)])[size_t(ownerRoom)].object.get();
    engine::GameObject* other = (*RoomInGame[size_t(otherFloor)])[size_t(otherRoom)].object.get();
    // A missing room or prefab skips just the drawing; the layout has recorded the move already.
    if (!owner || !other || !antLinePrefab) return;
    engine::GameObject* lineObject = engine::Instantiate(antLinePrefab, owner->transform(), false);
    auto* line = lineObject ? lineObject->GetComponent<engine::LineRenderer>() : nullptr;
    if (!line) return;
    // First among the room's children, so the room's own picture covers the line's end.
    lineObject->transform()->SetAsFirstSibling();
    line->sortingLayer = 0;
    line->sortingOrder = 0;
    line->useWorldSpace = false;
    line->widthMultiplier = lineWidth;
    if (line->sharedMaterial) line->material();
    engine::Vector3 from{0, 0, 0};
    // Both points are in the owner's own space, with the owner at the origin, so the line follows
    // when the content scrolls.
    engine::Vector3 to = owner->transform()->InverseTransformPoint(other->transform()->position());
    // Both ends shift by the same amount, so the line keeps its length and slope.
    if (intoFinal) {
        from += kFinalLineOffset;
        to += kFinalLineOffset;
    }
    line->SetPositions({from, to});
}

engine::Routine MapManager::IntroScroll() {
    engine::Cursor::visible = false;
    engine::Cursor::lockState = engine::CursorLockMode::Locked;
    for (float elapsed = 0; elapsed < kIntroSeconds;) {
        // Fetched anew each frame; without a view the wait still runs its full time with the
        // cursor locked.
        if (engine::ScrollRect* view = scrollRect.get())
            view->SetVerticalNormalizedPosition(
                std::clamp(view->verticalNormalizedPosition() + engine::Time::deltaTime * kIntroSpeed, 0.0f, 1.0f));
        elapsed += engine::Time::deltaTime;
        engine::NextFrame frame;
        co_await frame;
    }
    engine::Cursor::visible = true;
    engine::Cursor::lockState = engine::CursorLockMode::None;
}
