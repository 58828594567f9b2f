#pragma once
// Clips the graphics below it to its rectangle (the world-space bounds of its corners).
#include "engine/core/Behaviour.h"

namespace engine {

class RectMask2D : public Behaviour {};

}  // namespace engine
