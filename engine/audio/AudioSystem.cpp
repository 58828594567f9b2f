#include "engine/audio/AudioSystem.h"

#include <unordered_map>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// The world's frame hook holds the only owning reference, so the system ends with the world (a later
// world built at the same address then gets a fresh one).
std::unordered_map<World*, std::weak_ptr<AudioSystem>>& Systems() {
    static std::unordered_map<World*, std::weak_ptr<AudioSystem>> systems;
    return systems;
}
}  // namespace

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem& AudioSystem::Of(World& world) {
    auto& systems = Systems();
    auto it = systems.find(&world);
    if (it != systems.end())
        if (auto live = it->second.lock()) return *live;
    std::erase_if(systems, [](const auto& entry) { return entry.second.expired(); });

    std::shared_ptr<AudioSystem> system(new AudioSystem());
    systems[&world] = system;
    // At the start of the frame, so a voice's position agrees with the frame's clock all frame long.
    world.AddFrameHook(FramePhase::Input, [system] { system->backend_->Update(Time::unscaledDeltaTime); });
    return *system;
}

void AudioSystem::SetBackend(World& world, std::unique_ptr<AudioBackend> backend) {
    AudioSystem& system = Of(world);
    system.backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    ++system.generation_;
}

}  // namespace engine
