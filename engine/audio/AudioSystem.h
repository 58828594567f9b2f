#pragma once
// The audio of one world: its backend (the null backend unless the host sets another) and the
// per-frame update that lets the backend's clock run. It lives as long as its world.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class World;

class AudioSystem {
public:
    // The world's audio, made on first use.
    static AudioSystem& Of(World& world);
    // Replaces the world's backend. Voices of the old one end with it; their sources read as stopped.
    static void SetBackend(World& world, std::unique_ptr<AudioBackend> backend);

    AudioBackend& backend() { return *backend_; }
    // Changes whenever the backend is replaced, so sources can tell their voices are gone.
    uint64_t generation() const { return generation_; }

private:
    AudioSystem();
    std::unique_ptr<AudioBackend> backend_;
    uint64_t generation_ = 1;
};

}  // namespace engine
