#pragma once
// A small particle system on the frame clock. A cycle lasts `duration` seconds: it starts with a burst
// of `burstCount` particles and emits `rateOverTime` per second; with `loop` it starts over, without it
// emission ends after one cycle. Particles start inside a circle of `shapeRadius` around the object,
// fly outwards at `startSpeed`, fall with `gravity`, shift from startColor to endColor and die after
// `lifetime`. They live in world space, so a moving emitter leaves its trail behind. Draws come from
// the effect's own seeded generator, restarted by Play, so every playing looks the same.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Assets.h"

namespace engine {

class ParticleEffect : public Renderer {
public:
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;  // plays when the object first starts
    int burstCount = 10;
    float rateOverTime = 0;  // particles per second
    float lifetime = 1;      // seconds
    float startSpeed = 5;    // world units per second
    float startSize = 0.2f;  // world units, the side of a particle's square
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    Vector3 gravity;          // world units per second squared
    float shapeRadius = 0.5f;
    std::shared_ptr<Sprite> sprite;  // none: flat squares
    int maxParticles = 1000;
    int32_t seed = 1;

    // Starts a new cycle (and a new run of draws); live particles stay.
    void Play();
    // Ends emission; live particles play out. With clear they vanish at once.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // From Play until emission has ended and the last particle has died.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Advances by dt seconds (Update does this with the frame time).
    void Simulate(float dt);

    void Draw(CommandSink& sink, const RenderSpace& space) const override;

protected:
    void Start() override;
    void Update() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
    };
    void Emit(int count);

    std::vector<Particle> particles_;
    SeededRandom random_{1};
    bool emitting_ = false;
    float cycleTime_ = 0;
    float emitCarry_ = 0;  // fraction of a particle owed by the rate
};

}  // namespace engine
