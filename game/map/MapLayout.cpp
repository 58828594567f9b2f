/*
 * Builds a whole map from a seed id: rooms first, floor by floor up from the final room, then the
 * moves between them, then the passes that relabel or swap rooms, and last the repair of rooms
 * that lead nowhere. Each room's id is made from an earlier one, so rooms must be generated in
 * that order. The passes share cells_, connect_ (a move leaves the room), reach_ (a move enters
 * it) and arrive_ (the moves themselves), and later passes rely on what earlier ones wrote. A
 * builder, when set, hears of rooms, labels and lines as they are made.
 */
#include "game/map/MapLayout.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr const char* kEmpty = "Empty";
constexpr const char* kHiddenWord = "yincang";
constexpr int kDefaultSlot = 0;
constexpr int kShopSlot = 2;
constexpr int kFinalSlot = 5;
constexpr int kHiddenSlot = 6;
// KindFormula yields 0 to 4 only, so slots 5 and 6 come into the map solely by rule.
constexpr int kSlots = 7;

int32_t WrapAdd(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int32_t WrapMul(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
int ClampRoom(int r) { return std::clamp(r, 0, MapLayout::kRooms - 1); }
bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

}  // namespace

MapLayout::MapLayout(int32_t seedId, std::vector<Kind> kinds, int top, int arriveSize)
    : seedId_(seedId), kinds_(std::move(kinds)), top_(top), arriveSize_(arriveSize) {
    cells_.resize(size_t(top_));
    connect_.resize(size_t(top_));
    reach_.resize(size_t(top_));
    // A flat square matrix with one flag per ordered pair of cells, at from * arriveSize + to.
    // With 12 floors the highest cell index is 5 + 11 * 12 = 137.
    arrive_.assign(size_t(arriveSize_) * size_t(arriveSize_), false);
}

// Example: prev 5, floor 1, room 2 gives 5 * 1233 + 3 = 6168, then 6168 ^ 34 = 6202. A wrapped
// product can make the id negative.
int32_t MapLayout::NextId(int32_t prev, int floor, int room) {
    const int32_t scaled = WrapAdd(WrapMul(prev % kPrime, 1233), 3 * floor);
    return (scaled ^ (17 * room)) % kPrime;
}

// Here prev is the id that the cell's own id is made from. Example: prev 5, floor 1, room 2 gives
// x = 6165 + 4 + 1 + 2 + 4 = 6176, remainder 1, slot 3. Adding kPrime also keeps negative
// remainders out of the result: -4 becomes 3.
int MapLayout::KindFormula(int32_t prev, int floor, int room) {
    const int32_t x = WrapAdd(WrapMul(prev % 1007, 1233), floor * (floor + 3) + 1 + room + room * room);
    // The remainder is shifted by kPrime rem 5 = 2 places, not made positive: x = 0 gives slot 2.
    return ((x % 5) + kPrime) % 5;
}

// Only the lowest bit of the mixed words counts. For the map's small room numbers j >> 7 is 0 and
// k << 5 touches bit 7 only from k = 4 on, so b has one value for targets 0 to 3 and one for 4 and
// 5. r holds on every third floor, and from rooms 0 and 5 to any target but room 0; a true b flips
// it.
bool MapLayout::GenerateBool(int32_t seedId, int i, int j, int k) {
    const int32_t s = seedId ^ (j >> 7);
    const int32_t t = s ^ (k << 5);
    const auto us = static_cast<uint32_t>(s), ut = static_cast<uint32_t>(t);
    const bool b = (((us ^ (us >> 3)) & ((ut >> 7) ^ (ut >> 11))) & 1u) != 0;
    const bool r = (i % 3 == 0) || (j % 5 == 0 && k % 7 != 0);
    return b != r;
}

void MapLayout::GenerateFloorNum(int currentFloor, int roomNum) {
    cells_[size_t(currentFloor)].assign(size_t(roomNum), Cell{});
    connect_[size_t(currentFloor)].assign(size_t(roomNum), false);
    reach_[size_t(currentFloor)].assign(size_t(roomNum), false);
}

void MapLayout::GenerateRoom(int floor, int room, int slot, int32_t id, std::optional<std::string> ownName) {
    Cell& c = At(floor, room);
    const Kind& kind = kinds_[size_t(slot)];
    c.slot = slot;
    c.id = id;
    // A room made anew counts as having no way out until CreateLine adds one; its reach_ flag and
    // its moves in arrive_ stay.
    connect_[size_t(floor)][size_t(room)] = false;
    c.placed = kind.name != kEmpty;
    c.label.reset();
    if (!c.placed) {
        c.name = kind.name;
        return;
    }
    const std::string place = std::to_string(floor) + " " + std::to_string(room) + " ";
    std::optional<std::string> ownLabel;
    if (ownName) {
        c.name = place + *ownName + " " + kind.name;
        if (kind.label) ownLabel = *ownName + kind.name;
        c.label = ownLabel;
    } else {
        c.name = place + kind.name;
        c.label = kind.label;
    }
    // The final room sits alone in the middle; every other room in its column.
    const bool final = floor == 0 && room == 0 && slot == kFinalSlot;
    const float x = final ? 0.0f : roomWidth * (static_cast<float>(room) - 2.5f);
    const float y = roomHeight * static_cast<float>(floor + 2);
    if (builder) builder->PlaceRoom(floor, room, slot, c.name, x, y, ownLabel);
}

bool MapLayout::Usable(int floor, int room) const { return cell(floor, room).placed; }

bool MapLayout::IsEmptyAt(int floor, int room) const { return cell(floor, room).name == kEmpty; }

// Cells a and b say how the line is drawn, (i, j) and (q, w) which way the move goes, so the two
// may run opposite ways. Two cells are joined in one direction only: the first move recorded
// blocks its reverse.
void MapLayout::CreateLine(int af, int ar, int bf, int br, int i, int j, int q, int w) {
    if (!lineConnect || !Usable(af, ar) || !Usable(bf, br)) return;
    const size_t from = size_t(j + i * top_), to = size_t(w + q * top_);
    const size_t n = size_t(arriveSize_);
    if (arrive_[from * n + to] || arrive_[to * n + from]) return;
    connect_[size_t(i)][size_t(j)] = true;
    reach_[size_t(q)][size_t(w)] = true;
    arrive_[from * n + to] = true;
    if (builder) builder->DrawLine(af, ar, bf, br, q == 0 && w == 0);
}

// Moves go down or sideways, never up. On floor 1 the straight pass adds nothing: room 0 already
// leads to the final room, and the other cells of floor 0 are unset.
void MapLayout::ConnectRooms() {
    // Into the final room, the line drawn from it.
    for (int r = 0; r < kRooms; ++r) CreateLine(0, 0, 1, r, 1, r, 0, 0);
    // Straight down, owned by the lower room.
    for (int f = 1; f < top_; ++f)
        for (int r = 0; r < kRooms; ++r) CreateLine(f - 1, r, f, r, f, r, f - 1, r);
    // Diagonals as the seed decides.
    for (int c = top_ - 1; c >= 2; --c)
        for (int r = 0; r < kRooms; ++r)
            for (int l = -1; l <= 1; ++l) {
                const int d = ClampRoom(r + l);
                if (GenerateBool(seedId_, c, r, d)) CreateLine(c, r, c - 1, d, c, r, c - 1, d);
            }
    // A room without a way down takes the first non-empty room below: down-left, down, down-right.
    for (int c = top_ - 1; c >= 2; --c)
        for (int r = 0; r < kRooms; ++r) {
            if (isConnect(c, r)) continue;
            for (int l = -1; l <= 1; ++l) {
                const int d = ClampRoom(r + l);
                if (IsEmptyAt(c, r) || IsEmptyAt(c - 1, d)) continue;
                CreateLine(c, r, c - 1, d, c, r, c - 1, d);
                break;
            }
        }
    // Still none: sideways, both ways when it can.
    for (int c = top_ - 1; c >= 2; --c)
        for (int r = 0; r < kRooms; ++r) {
            // Tested once per room, so a room may get both sides. Its move blocks the way back: if
            // rooms 2 and 3 both lack a way down, 2 leads to 3, and 3 can only lead on to 4.
            if (isConnect(c, r)) continue;
            if (r >= 1) CreateLine(c, r, c, r - 1, c, r, c, r - 1);
            if (r <= kRooms - 2) CreateLine(c, r, c, r + 1, c, r, c, r + 1);
        }
}

// Needs the reach_ flags of ConnectRooms; a room entered only from the side counts as reached. The
// top floor is left out, since it is entered from outside and not by a move.
void MapLayout::LabelOrphans() {
    for (int f = top_ - 2; f >= 1; --f)
        for (int r = 0; r < kRooms; ++r) {
            Cell& c = At(f, r);
            if (isReach(f, r) || !c.placed || !c.label) continue;
            c.label = kHiddenWord;
            if (builder) builder->SetLabel(f, r, *c.label);
        }
}

void MapLayout::Replace(int floor, int room, int slot, std::optional<std::string> ownName) {
    // Saved before the cell is blanked, so that the new room keeps the old id.
    const int32_t id = cell(floor, room).id;
    At(floor, room) = Cell{};
    GenerateRoom(floor, room, slot, id, std::move(ownName));
}

// Going down from the top, each room is compared with the one below before that one is changed
// itself. Of Shore rooms stacked on floors 4, 3 and 2, those on 4 and 3 are replaced, and 2 stays
// if floor 1 has none there. The upper room is matched by label and the lower by name, so a
// relabelled orphan is spared but still counts as the one below.
void MapLayout::StackLimit(const char* label, const char* nameWord) {
    for (int f = top_ - 2; f >= 1; --f)
        for (int r = 0; r < kRooms; ++r) {
            const Cell& c = cell(f, r);
            const Cell& below = cell(f - 1, r);
            if (c.placed && c.label == label && below.isSet() && Contains(below.name, nameWord))
                Replace(f, r, kDefaultSlot);
        }
}

void MapLayout::ShoreLimit() { StackLimit("Shore", "Shore"); }

void MapLayout::HardLimit() { StackLimit("Hard", "Hard"); }

// Turns the first orphan found, from the top and then from the left, into the hidden room and
// stops; later orphans keep just the label. Only moves out of it are recorded here, as DeadEnds
// treats the way in as a separate rule.
void MapLayout::ChangeYincangRooms() {
    for (int f = top_ - 2; f >= 1; --f)
        for (int r = 0; r < kRooms; ++r) {
            const Cell& c = cell(f, r);
            if (!c.placed || c.label != kHiddenWord) continue;
            Replace(f, r, kHiddenSlot, kHiddenWord);
            if (r >= 1 && Usable(f, r - 1)) CreateLine(f, r, f, r - 1, f, r, f, r - 1);
            if (r <= kRooms - 2 && Usable(f, r + 1)) CreateLine(f, r, f, r + 1, f, r, f, r + 1);
            return;
        }
}

int MapLayout::EntranceFloor() const {
    for (int f = top_ - 1; f >= 1; --f)
        for (int r = 0; r < kRooms; ++r)
            if (cell(f, r).placed) return f;
    return -1;
}

std::vector<std::pair<int, int>> MapLayout::DeadEnds() const {
    // States: (cell, hidden room used) for every cell, and "outside". The moves are the marker's: from
    // outside onto any room of the entrance floor; onto the hidden room from any neighbouring cell, once; else
    // along a recorded move. Moves never climb except into the hidden room, one floor at most.
    const int count = top_ * kRooms;
    // A state is 2 * cell + used: cell (3, 2) is number 20 and has states 40 and 41. With 12
    // floors, outside is 144, after all of them.
    const int outside = 2 * count;
    std::vector<uint8_t> placed(static_cast<size_t>(count)), hidden(static_cast<size_t>(count));
    for (int c = 0; c < count; ++c) {
        const Cell& at = cell(c / kRooms, c % kRooms);
        placed[size_t(c)] = at.placed;
        hidden[size_t(c)] = at.placed && Contains(at.name, kHiddenWord);
    }
    // The edges of state s lie from first[s] up to first[s + 1], which needs the states visited in
    // rising order and a closing entry after the last.
    std::vector<int> first(size_t(outside + 2), 0), edges;
    edges.reserve(size_t(count) * 8);
    for (int s = 0; s <= outside; ++s) {
        first[size_t(s)] = static_cast<int>(edges.size());
        if (s == outside) {
            const int entrance = EntranceFloor();
            for (int r = 0; r < kRooms && entrance > 0; ++r)
                if (placed[size_t(entrance * kRooms + r)]) edges.push_back(2 * (entrance * kRooms + r));
            continue;
        }
        const int from = s / 2, used = s % 2, f = from / kRooms, r = from % kRooms;
        if (f == 0 || !placed[size_t(from)]) continue;
        for (int q = 0; q <= std::min(f + 1, top_ - 1); ++q)
            for (int w = 0; w < kRooms; ++w) {
                const int to = q * kRooms + w;
                if (!placed[size_t(to)]) continue;
                if (hidden[size_t(to)] && std::abs(f - q) < 2 && std::abs(r - w) < 2) {
                    // A second entry is dropped even where a move is recorded, which is why the
                    // flag belongs to the state.
                    if (!used) edges.push_back(2 * to + 1);
                } else if (Move(f, r, q, w)) {
                    edges.push_back(2 * to + used);
                }
            }
    }
    first[size_t(outside + 1)] = static_cast<int>(edges.size());
    std::vector<uint8_t> reached(size_t(outside + 1), 0), good(size_t(outside + 1), 0);
    std::vector<int> stack{outside};
    reached[size_t(outside)] = 1;
    while (!stack.empty()) {
        const int s = stack.back();
        stack.pop_back();
        for (int e = first[size_t(s)]; e < first[size_t(s) + 1]; ++e)
            if (!reached[size_t(edges[size_t(e)])]) {
                reached[size_t(edges[size_t(e)])] = 1;
                stack.push_back(edges[size_t(e)]);
            }
    }
    good[0] = good[1] = 1;  // the final room
    // Bottom floors first, so a map without a climb settles in one sweep.
    for (bool changed = true; changed;) {
        changed = false;
        for (int s = 2; s < outside; ++s) {
            if (good[size_t(s)]) continue;
            for (int e = first[size_t(s)]; e < first[size_t(s) + 1]; ++e)
                if (good[size_t(edges[size_t(e)])]) {
                    good[size_t(s)] = 1;
                    changed = true;
                    break;
                }
        }
    }
    std::vector<std::pair<int, int>> dead;
    // One dead state is enough: a room may have a way down only while the hidden room is still
    // unused.
    for (int c = kRooms; c < count; ++c)
        if ((reached[size_t(2 * c)] && !good[size_t(2 * c)]) || (reached[size_t(2 * c + 1)] && !good[size_t(2 * c + 1)]))
            dead.emplace_back(c / kRooms, c % kRooms);
    return dead;
}

int MapLayout::NearestRoomOn(int floor, int room) const {
    // The nearest room on the floor below (the left one of two as near), not the hidden room, whose
    // entry is once only; -1 when the floor has none.
    int best = -1;
    for (int w = 0; w < kRooms; ++w) {
        const Cell& c = cell(floor, w);
        if (!c.placed || Contains(c.name, kHiddenWord)) continue;
        if (best < 0 || std::abs(w - room) < std::abs(best - room)) best = w;
    }
    return best;
}

int MapLayout::RepairDeadEnds() {
    int added = 0;
    for (;;) {
        // Worked out afresh after each added move, because one move can mend several rooms. Each
        // round adds a new move or ends the loop, so it cannot run for ever.
        const auto dead = DeadEnds();
        if (dead.empty()) break;
        // The lowest first: a room above that leads only into it is mended with it.
        const auto [f, r] = *std::min_element(dead.begin(), dead.end());
        // Example: a dead end at (5, 2), with floor 4 empty and rooms 1 and 4 on floor 3, gets a
        // move to (3, 1).
        int q = f - 1, w = -1;
        for (; q >= 1 && (w = NearestRoomOn(q, r)) < 0; --q) {
        }
        if (q < 1) q = w = 0;  // every floor between is empty: straight to the final room
        const bool before = Move(f, r, q, w);
        CreateLine(f, r, q, w, f, r, q, w);
        if (before || !Move(f, r, q, w)) break;  // nothing could be added; leave the map as it is
        ++added;
    }
    return added;
}

void MapLayout::Generate() {
    GenerateAsWritten();
    RepairDeadEnds();
}

void MapLayout::GenerateAsWritten() {
    if (kinds_.size() < size_t(kSlots) || top_ < 2) return;
    GenerateFloorNum(0, kRooms);
    GenerateRoom(0, 0, kFinalSlot, seedId_);
    for (int f = 1; f < top_; ++f) {
        GenerateFloorNum(f, kRooms);
        for (int r = 0; r < kRooms; ++r) {
            // An id comes from the left neighbour, or for room 0 from room 0 of the floor below.
            // With seed id 5, (1, 0) gets 6168 and (1, 1) gets 7605130.
            const int32_t prev = r > 0 ? IdInGame(f, r - 1) : IdInGame(f - 1, 0);
            const int k = KindFormula(prev, f, r);
            const int32_t id = NextId(prev, f, r);
            int slot = k;
            // On the top floor a non-empty kind becomes the default and empty cells stay empty.
            // Floor 1, when it is not the top, takes the shop slot even where the formula chose
            // the empty kind.
            if (f == top_ - 1 && kinds_[size_t(k)].name != kEmpty) slot = kDefaultSlot;
            else if (f == 1) slot = kShopSlot;
            GenerateRoom(f, r, slot, id);
        }
    }
    ConnectRooms();
    // Runs before the limits, whose label test then spares the orphans, and before the last pass,
    // which picks the hidden room among them.
    LabelOrphans();
    ShoreLimit();
    HardLimit();
    ChangeYincangRooms();
}
