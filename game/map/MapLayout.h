#pragma once
// The map as rules and numbers, without scene objects: the room kind and id of every cell, the moves
// between cells, the orphan labels, the thinned-out shops and hard rooms, the hidden room and the
// repair of dead ends. MapManager runs it with a Builder that makes the room objects and lines as the
// layout decides; the reachability check over many seeds and the benchmarks run it on its own.
//
// Floors count from 0 (the final room) up to top - 1 (the entrance floor), six cells per floor. A
// cell (f, r) has the move-matrix index r + f * top. Arithmetic on ids and seeds is 32-bit signed with
// wrap-around and truncated remainders, so every seed gives the same map on every machine.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class MapLayout {
public:
    static constexpr int kRooms = 6;             // cells per floor
    static constexpr int kPrime = 1000000007;    // PRIME of the seed hash and the room ids

    // One room template of RoomType as the rules see it: its name ("Empty" for the empty-cell marker)
    // and its text label, if it has one.
    struct Kind {
        std::string name;
        std::optional<std::string> label;
    };

    struct Cell {
        int slot = -1;  // the RoomType slot of the cell's template; -1: unset
        int id = 0;
        bool placed = false;  // a room object stands here (not the "Empty" marker, not unset)
        std::string name;     // the room object's name ("3 2 Shore"), or the marker's name
        std::optional<std::string> label;  // the placed room's text label
        bool isSet() const { return slot >= 0; }
    };

    // What the layout asks of the scene; every call comes in the order of the algorithm.
    class Builder {
    public:
        virtual ~Builder() = default;
        // Room object for cell (f, r) from RoomType[slot], named `name`, at (x, y) from the content
        // holder's origin; `label` is its label text when the room comes with a name of its own.
        virtual void PlaceRoom(int /*floor*/, int /*room*/, int /*slot*/, const std::string& /*name*/, float /*x*/,
                               float /*y*/, const std::optional<std::string>& /*label*/) {}
        // The placed room of (f, r) now carries this label.
        virtual void SetLabel(int /*floor*/, int /*room*/, const std::string& /*text*/) {}
        // A line owned by the room of cell `owner`, drawn to the room of cell `other`; intoFinal when
        // the move ends in the final room.
        virtual void DrawLine(int /*ownerFloor*/, int /*ownerRoom*/, int /*otherFloor*/, int /*otherRoom*/,
                              bool /*intoFinal*/) {}
    };

    // top: floors; arriveSize: rows and columns of the move matrix (top * top must stay below it).
    MapLayout(int32_t seedId, std::vector<Kind> kinds, int top = 12, int arriveSize = 1500);

    int32_t seedId() const { return seedId_; }
    int top() const { return top_; }
    float roomWidth = 160;
    float roomHeight = 80;
    bool lineConnect = true;  // the scene's line gate: no line (and no move) without it

    Builder* builder = nullptr;  // told of every room, label and line as they are made

    // The whole map: GenerateAsWritten, then the dead-end repair.
    void Generate();
    // Floors, rooms and the nine passes of connections and special rooms, nothing more.
    void GenerateAsWritten();

    // --- the steps, public for tests ---
    static int32_t NextId(int32_t prev, int floor, int room);
    static int KindFormula(int32_t prev, int floor, int room);
    static bool GenerateBool(int32_t seedId, int i, int j, int k);
    void GenerateFloorNum(int currentFloor, int roomNum);
    // Places cell (f, r); a name of its own makes the four-word name and the label name + template.
    void GenerateRoom(int floor, int room, int slot, int32_t id, std::optional<std::string> ownName = {});
    // A move from cell (i, j) to cell (q, w), drawn as a line owned by the room of cell a to the
    // room of cell b. Does nothing when an end is missing or "Empty", lines are gated off, or the two
    // cells are joined already in either direction.
    void CreateLine(int af, int ar, int bf, int br, int i, int j, int q, int w);
    void ConnectRooms();      // passes 1 to 5
    void LabelOrphans();      // pass 6
    void ShoreLimit();        // pass 7
    void HardLimit();         // pass 8
    void ChangeYincangRooms();  // pass 9
    // Gives every room that the player can reach but that cannot reach the final room a move to the
    // nearest room below; returns how many moves it added (0 for a map without dead ends).
    int RepairDeadEnds();

    // --- reading ---
    const Cell& cell(int floor, int room) const { return cells_[size_t(floor)][size_t(room)]; }
    bool isConnect(int floor, int room) const { return connect_[size_t(floor)][size_t(room)]; }
    bool isReach(int floor, int room) const { return reach_[size_t(floor)][size_t(room)]; }
    int IdInGame(int floor, int room) const { return cell(floor, room).id; }
    bool DoubleArrive(int from, int to) const { return arrive_[size_t(from) * size_t(arriveSize_) + size_t(to)]; }
    bool Move(int f, int r, int q, int w) const { return DoubleArrive(r + f * top_, w + q * top_); }
    int arriveSize() const { return arriveSize_; }
    const std::vector<Kind>& kinds() const { return kinds_; }
    // The floor the player enters from outside: the top floor, or, when every cell of it is empty
    // (about two seeds in 100,000), the highest floor below with a room; -1 for none.
    int EntranceFloor() const;
    // Placed rooms that the player can reach from outside the map but from which the final room
    // cannot be reached (as {floor, room}), the hidden room's once-only entry included.
    std::vector<std::pair<int, int>> DeadEnds() const;

private:
    Cell& At(int floor, int room) { return cells_[size_t(floor)][size_t(room)]; }
    bool Usable(int floor, int room) const;
    bool IsEmptyAt(int floor, int room) const;
    void Replace(int floor, int room, int slot, std::optional<std::string> ownName = {});
    void StackLimit(const char* label, const char* nameWord);
    int NearestRoomOn(int floor, int room) const;

    int32_t seedId_;
    std::vector<Kind> kinds_;
    int top_;
    int arriveSize_;
    std::vector<std::vector<Cell>> cells_;
    std::vector<std::vector<bool>> connect_, reach_;
    std::vector<bool> arrive_;
};
