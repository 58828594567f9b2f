/*
 * Spawns, moves and draws particles that fly outwards from a disc around the object. Play restarts
 * the random sequence and the cycle clock and fires the burst; Update passes the frame time to
 * Simulate, which moves the living particles, drops the expired ones and then emits new ones
 * through Emit. Particles are stored in world space, so moving the object later does not drag them
 * along.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

// At start rather than inside AddComponent, so code that builds an effect can set it up first.
void ParticleEffect::Start() {
    if (playOnAwake && !isPlaying()) Play();
}

void ParticleEffect::Update() { Simulate(Time::deltaTime); }

void ParticleEffect::Play() {
    // Reseeding makes each Play draw the same random sequence for the same seed. Particles still
    // alive are kept and count towards maxParticles.
    random_ = SeededRandom(seed);
    emitting_ = true;
    cycleTime_ = 0;
    emitCarry_ = 0;
    Emit(burstCount);
}

void ParticleEffect::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleEffect::Emit(int count) {
    const Vector3 origin = transform()->position();
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        const float angle = float(random_.NextDouble()) * 2 * Mathf::PI;
        // sqrt spreads the starts evenly over the disc's area instead of crowding the centre.
        const float r = shapeRadius * std::sqrt(float(random_.NextDouble()));
        const Vector3 dir{std::cos(angle), std::sin(angle), 0};
        particles_.push_back({origin + dir * r, dir * startSpeed, 0});
    }
}

void ParticleEffect::Simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Ageing and removal come before emission, so new particles are neither moved nor aged in the
    // step that creates them, and expired ones free their places under maxParticles first.
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
    if (!emitting_) return;

    float left = dt;
    while (emitting_ && left > 0) {
        // A frame may cross the end of a cycle, so it is used up in slices: with duration 1,
        // cycleTime_ 0.9 and dt 0.3, they are 0.1 and 0.2 with a burst between. A duration of zero
        // or less gives a step of 0, and the check below then ends the loop by stopping emission.
        const float step = std::min(left, std::max(0.f, duration - cycleTime_));
        emitCarry_ += rateOverTime * step;
        // A little slack, so a cycle's float-summed frame times still pay out its full count.
        const int n = static_cast<int>(emitCarry_ + 1e-3f);
        // The fraction is carried over: a rate of 25 over 0.1 s gives 2.5, so two are emitted and
        // 0.5 waits. The slack can take the carry just below zero, which the next step makes up.
        emitCarry_ -= float(n);
        Emit(n);
        cycleTime_ += step;
        left -= step;
        if (cycleTime_ >= duration) {
            if (!loop || duration <= 0) {
                emitting_ = false;
            } else {
                cycleTime_ = 0;
                Emit(burstCount);
            }
        }
    }
}

void ParticleEffect::Draw(CommandSink& sink, const RenderSpace& space) const {
    if (startSize <= 0) return;
    const float half = space.Length(startSize) * 0.5f;
    for (const Particle& p : particles_) {
        // The guard avoids dividing by a lifetime of zero; such a particle shows endColor until
        // the next step removes it.
        const float t = lifetime > 0 ? Mathf::Clamp01(p.age / lifetime) : 1.f;
        const Color c = Color::Lerp(startColor, endColor, t);
        if (c.a <= 0) continue;
        const Vector2 centre = space.Point(p.position);
        DrawCommand& cmd = sink.Add();
        cmd.kind = DrawKind::Quad;
        cmd.corners[0] = {centre.x - half, centre.y - half};
        cmd.corners[1] = {centre.x - half, centre.y + half};
        cmd.corners[2] = {centre.x + half, centre.y + half};
        cmd.corners[3] = {centre.x + half, centre.y - half};
        cmd.color = c;
        if (sprite) {
            cmd.sprite = sprite;
            cmd.uv = sprite->rect;
        }
        ApplyMaterial(cmd);
    }
}

}  // namespace engine

using engine::ParticleEffect;
using engine::Renderer;
REGISTER_COMPONENT_DERIVED(ParticleEffect, Renderer, FIELD(duration), FIELD(loop), FIELD(playOnAwake),
                           FIELD(burstCount), FIELD(rateOverTime), FIELD(lifetime), FIELD(startSpeed),
                           FIELD(startSize), FIELD(startColor), FIELD(endColor), FIELD(gravity),
                           FIELD(shapeRadius), FIELD(sprite), FIELD(maxParticles), FIELD(seed))
