#include "engine/core/Object.h"

namespace engine {

namespace {
uint64_t nextInstanceId = 1;

// Records come in blocks that are never given back (a static list would end before the statics
// still holding references); freed records wait here for the next object.
detail::Life* freeLives = nullptr;
constexpr int kLivesPerBlock = 256;
}  // namespace

namespace detail {
Life* Life::Make(Object* object) {
    if (!freeLives) {
        Life* block = new Life[kLivesPerBlock];
        for (int i = 0; i < kLivesPerBlock; ++i) block[i].nextFree = i + 1 < kLivesPerBlock ? &block[i + 1] : nullptr;
        freeLives = block;
    }
    Life* life = freeLives;
    freeLives = life->nextFree;
    life->object = object;
    life->holds = 1;
    life->nextFree = nullptr;
    return life;
}

void Life::Free(Life* life) {
    life->object = nullptr;
    life->nextFree = freeLives;
    freeLives = life;
}
}  // namespace detail

Object::Object() : life_(detail::Life::Make(this)), instanceId_(nextInstanceId++) {}

Object::~Object() {
    life_->object = nullptr;
    life_->Drop();
}

}  // namespace engine
