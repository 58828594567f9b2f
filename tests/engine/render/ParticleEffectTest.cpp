// Particle effects: emission, lifetime, determinism and what they draw.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "RenderKit.h"
#include "support/HeadlessWorld.h"

using namespace engine;
using testing_support::HeadlessWorld;

namespace {

// Plays effects in a headless world and checks them through their particle count, their playing
// and emitting flags, and the quads they draw. Effect makes one that waits for Play, so a test can
// set its fields first; Drawn collects the draw commands, by default with one unit to one pixel.
// Play emits the burst at once, before any step, and each step then ages and moves the particles.
// An effect can stop emitting and still be playing while particles live.
ParticleEffect* Effect(const char* name = "Blood") {
    auto* fx = GameObject::Create(name)->AddComponent<ParticleEffect>();
    // This has to be off before the first step, whose Start would otherwise play the effect.
    fx->playOnAwake = false;
    return fx;
}

std::vector<DrawCommand> Drawn(const ParticleEffect& fx, const RenderSpace& space = RenderSpace()) {
    std::vector<DrawCommand> commands;
    CommandSink sink(commands);
    fx.Draw(sink, space);
    sink.Finish();
    return commands;
}

}  // namespace

TEST(ParticleEffect, BurstLivesItsLifetimeThenStopsPlaying) {
    HeadlessWorld w{0.1};
    ParticleEffect* fx = Effect();
    fx->burstCount = 12;
    fx->lifetime = 0.5f;
    fx->duration = 0.2f;
    EXPECT_FALSE(fx->isPlaying());
    fx->Play();
    EXPECT_TRUE(fx->isPlaying());
    // The burst comes out inside Play itself: all 12 exist before the world has stepped.
    EXPECT_EQ(fx->particleCount(), 12);
    w.Step(3);  // 0.3 s: emission over, particles alive
    EXPECT_FALSE(fx->isEmitting());
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 12);
    w.Step(3);  // 0.6 s: all dead
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_TRUE(Drawn(*fx).empty());
}

TEST(ParticleEffect, RateEmitsOverTheCycleAndLoopsBurstAgain) {
    HeadlessWorld w{0.1};
    ParticleEffect* fx = Effect();
    fx->burstCount = 0;
    fx->rateOverTime = 20;  // two per 0.1 s frame
    fx->lifetime = 10;
    fx->duration = 1;
    fx->Play();
    w.Step(5);
    EXPECT_EQ(fx->particleCount(), 10);
    // Only five of these ten steps still emit, because the cycle is 1 s long: 10 + 5 * 2 = 20.
    // With a lifetime of 10 s none have died, so the count is the total emitted.
    w.Step(10);
    EXPECT_EQ(fx->particleCount(), 20) << "one cycle, then emission ended";
    EXPECT_FALSE(fx->isEmitting());

    ParticleEffect* looping = Effect("Loop");
    looping->burstCount = 3;
    looping->lifetime = 10;
    looping->duration = 0.5f;
    looping->loop = true;
    looping->Play();
    w.Step(11);  // 1.1 s: bursts at 0, 0.5 and 1.0
    EXPECT_EQ(looping->particleCount(), 9);
    looping->Stop();
    // Had emission gone on, the burst due at 1.5 s would have raised the count to 12.
    w.Step(5);
    EXPECT_EQ(looping->particleCount(), 9) << "stopping ends emission, the particles live on";
    // Passing true also removes the living particles, so the effect stops playing at once instead
    // of after their 10 s.
    looping->Stop(true);
    EXPECT_FALSE(looping->isPlaying());
}

TEST(ParticleEffect, SameSeedSameFlightAndEachPlayRepeats) {
    HeadlessWorld w{0.1};
    auto make = [] {
        ParticleEffect* fx = Effect();
        fx->burstCount = 5;
        fx->seed = 42;
        fx->gravity = {0, -9.8f, 0};
        fx->lifetime = 5;
        return fx;
    };
    ParticleEffect* a = make();
    ParticleEffect* b = make();
    a->Play();
    b->Play();
    w.Step(3);
    const auto da = Drawn(*a), db = Drawn(*b);
    ASSERT_EQ(da.size(), 5u);
    ASSERT_EQ(db.size(), 5u);
    for (size_t i = 0; i < da.size(); ++i) EXPECT_VEC2_NEAR(da[i].corners[0], db[i].corners[0], 1e-5);
    // Particles spread: not all on one spot.
    EXPECT_FALSE(da[0].corners[0] == da[1].corners[0]);

    b->seed = 7;
    // The old particles must go first, or they would be drawn along with the new burst. Three more
    // steps then bring b to the same age as the flight saved in da, so the seed is what differs.
    b->Stop(true);
    b->Play();
    w.Step(3);
    EXPECT_FALSE(Drawn(*b)[0].corners[0] == da[0].corners[0]);
}

TEST(ParticleEffect, ParticlesStartInTheCircleFlyOutAndFall) {
    HeadlessWorld w{0.1};
    ParticleEffect* fx = Effect();
    fx->transform()->SetPosition({100, 200, 0});
    fx->burstCount = 50;
    fx->shapeRadius = 10;
    fx->startSpeed = 0;
    fx->startSize = 4;
    fx->Play();
    for (const DrawCommand& c : Drawn(*fx)) {
        // Corners 0 and 2 are opposite each other, so their mean is the centre of the quad.
        const Vector2 centre = (c.corners[0] + c.corners[2]) * 0.5f;
        EXPECT_LE((centre - Vector2{100, 200}).magnitude(), 10.001f);
        EXPECT_NEAR(c.corners[2].x - c.corners[0].x, 4, 1e-4);  // one to one: 4 canvas pixels
    }
    fx->Stop(true);
    fx->shapeRadius = 0;
    fx->startSpeed = 10;
    fx->gravity = {0, -100, 0};
    fx->burstCount = 20;
    fx->Play();
    w.Step();  // 0.1 s: 1 unit out, and the fall has begun
    for (const DrawCommand& c : Drawn(*fx)) {
        const Vector2 centre = (c.corners[0] + c.corners[2]) * 0.5f;
        // Gravity changes the velocity before the particle moves: -100 * 0.1 = -10 units a second,
        // times 0.1 s gives a fall of 1 unit, not the 0.5 of the exact formula.
        const Vector2 fall{0, -100 * 0.1f * 0.1f};
        EXPECT_NEAR((centre - Vector2{100, 200} - fall).magnitude(), 1, 1e-3);
    }
}

TEST(ParticleEffect, ColourShiftsOverLifeAndPlayOnAwakeStartsItself) {
    HeadlessWorld w{0.1};
    auto* fx = GameObject::Create("Sparks")->AddComponent<ParticleEffect>();  // playOnAwake by default
    // Setting fields after AddComponent is still in time, since the effect plays at the first step
    // and not on creation.
    fx->burstCount = 2;
    fx->lifetime = 1;
    fx->startColor = {1, 0, 0, 1};
    fx->endColor = {0, 0, 1, 0};
    fx->sprite = render_kit::MakeSprite("spark", 16, 16, 16, 0);
    w.Step();  // Start plays the burst, and the same frame's update ages it by 0.1 s
    ASSERT_TRUE(fx->isPlaying());
    w.Step(4);
    const auto drawn = Drawn(*fx);
    ASSERT_EQ(drawn.size(), 2u);
    const float t = 0.5f;  // five updates of 0.1 s
    EXPECT_NEAR(drawn[0].color.r, 1 - t, 1e-4);
    EXPECT_NEAR(drawn[0].color.b, t, 1e-4);
    EXPECT_NEAR(drawn[0].color.a, 1 - t, 1e-4);
    EXPECT_EQ(drawn[0].sprite, fx->sprite);
    // The uv rectangle is in sheet pixels, not in 0 to 1: the sprite's offset (16, 0) and its 16
    // by 16 size.
    EXPECT_EQ(drawn[0].uv, (Rect{16, 0, 16, 16}));
    w.Step(6);
    EXPECT_FALSE(fx->isPlaying());
}
