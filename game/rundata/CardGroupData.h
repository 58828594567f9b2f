#pragma once
// The run's stream of offered cards: a ring of template paths that map generation fills and the card
// reward and the merchant read in turn.
#include <array>
#include <string>

struct CardGroupData {
    static constexpr int Capacity = 800;

    std::array<std::string, Capacity> cardgroup;  // an unfilled slot is the empty text
    int idex = 0;    // next slot to read
    int conunt = 0;  // slots filled
};
