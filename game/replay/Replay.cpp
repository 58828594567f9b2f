/*
 * Resets the program-wide state for a run, and plays a tape through a headless world to collect
 * its outcome. StartRunAfresh has to come before the world is made, and the deck must last until
 * its results are copied.
 */
#include "game/replay/Replay.h"

#include "engine/core/HeadlessHost.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/framework/FreshStart.h"
#include "game/map/MapManager.h"
#include "game/replay/RunTaping.h"

void StartRunAfresh(int32_t rngSeed, const std::string& seedName, const RunTape* replay) {
    StartServicesAfresh();
    engine::Application::ResetQuit();
    // The pointer and keys as a fresh program has them (a run's last lift must not carry over).
    engine::Input::Reset();
    engine::Random::InitState(rngSeed);
    MapManager::runSeedName = seedName;
    RunTaping::Begin(rngSeed, replay);
}

Replayed ReplayHeadless(const RunTape& tape, double maxGameSeconds) {
    // A drawn seed name is left empty, so the replay draws it again as the recorded run did.
    StartRunAfresh(tape.rngSeed, tape.seedNameGiven ? tape.seedName : std::string(), &tape);
    Replayed out;
    {
        engine::World world;
        engine::SceneManager::LoadScene("TestStartPanel");
        engine::HeadlessHost host;
        host.maxSeconds = maxGameSeconds;
        host.afterFrame = [] {
            const RunTaping* deck = RunTaping::Current();
            // Returning true keeps the host running. An ended run goes on until the rest of its
            // tape is played.
            return !(deck->ended() && !deck->replaying());
        };
        host.Run(world);
        const RunTaping& deck = *RunTaping::Current();
        out = {deck.ended(), deck.won(), deck.code(), deck.stateLines()};
    }
    RunTaping::Stop();
    // Cleared so that a later run does not inherit the tape's seed name.
    MapManager::runSeedName.clear();
    return out;
}
