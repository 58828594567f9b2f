#pragma once
// A run's share code: the seed name, the random seed and every frame's input from the run's fresh
// start to its end, packed, compressed and written in printable characters:
//
//   "TD" + base64url( version byte | CRC-32 of the rest | content stamp | zlib stream of the tape )
//
//   std::string code = EncodeShareCode(tape);
//   ShareCodeRead read = DecodeShareCode(code);
//   if (!read.tape) ShowMessage(read.error);  // a sentence for the player
//
// A code is outside input: reading one checks every length, count and value, and a bad code comes back
// as a message, never as a part of a tape.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"

// The input of one frame of the run, its index counted in 1/60 s steps of unscaled time from the
// run's fresh start.
struct TapedFrame {
    uint32_t frame = 0;
    engine::FrameInput input;
};

struct RunTape {
    std::string seedName;        // the map's seed name
    bool seedNameGiven = false;  // passed in (--seed, the start menu's field) rather than drawn
    int32_t rngSeed = 0;         // the random source's seed
    uint32_t endFrame = 0;       // the frame on which the run ended
    std::vector<TapedFrame> frames;  // the frames that had input, in order
};

inline constexpr int kShareCodeVersion = 1;
inline constexpr std::string_view kShareCodePrefix = "TD";

std::string EncodeShareCode(const RunTape& tape);
// The code around a tape already packed into bytes (the tests write tapes by hand with it).
std::string WrapShareCode(std::string_view packedTape);
// A CRC-32 of every template, scene and text under the asset root, by path and bytes: a code replays
// only on the content it was made on. Worked out once per asset root.
uint32_t ContentStamp();

struct ShareCodeRead {
    std::optional<RunTape> tape;
    std::string error;  // why it was refused, in Chinese; empty when read
};
ShareCodeRead DecodeShareCode(std::string_view code);

// Whether a text typed into the start menu's field is meant as a code rather than a seed name: the
// prefix and more than 16 characters in all, each of the code's alphabet (a drawn seed name has 13).
bool LooksLikeShareCode(std::string_view text);
