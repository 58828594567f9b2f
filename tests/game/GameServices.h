#pragma once
// The game's services made fresh between worlds, so that nothing of one test or fight leaks into the
// next one.
#include "game/framework/FreshStart.h"

namespace game_test {

inline void ResetServices() { StartServicesAfresh(); }

}  // namespace game_test
