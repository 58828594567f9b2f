/*
 * Plays one run inside its own world and condenses the outcome into a record. The host steps the
 * player after each frame until the player is back at the start menu or the time limit is reached.
 * Counters then come from the player, while health, money and deck size come from the game's data
 * store, so both are read before anything starts another run.
 */
#include "app/autoplay/Autoplay.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/HeadlessHost.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/map/MapManager.h"
#include "game/replay/Replay.h"
#include "game/replay/RunTaping.h"
#include "game/rundata/GameDataMgr.h"

namespace autoplay {

const char* RunRecord::ResultName() const {
    // Checked before the result: a run already won but cut off during the closing text still
    // counts as stuck.
    if (!ended) return "stuck";
    return result == RunResult::Won ? "won" : "died";
}

std::string RunRecord::Line() const {
    return fmt::format("seed-name {} rng-seed {} {} floor {} rooms {} health {}/{} money {} deck {} game-s {:.0f}", seedName,
                       rngSeed, ResultName(), floor, rooms, health, maxHealth, money, deck, gameSeconds);
}

int32_t RunSeed(int64_t n, int k) {
    if (k == 0) return static_cast<int32_t>(n);
    uint64_t h = static_cast<uint64_t>(n) * 0x9e3779b97f4a7c15ULL + static_cast<uint64_t>(k) * 0xbf58476d1ce4e5b9ULL;
    // Folds high bits into the low 31, the only ones the mask below keeps; the mask also makes
    // these seeds non-negative.
    h ^= h >> 31;
    return static_cast<int32_t>(h & 0x7fffffff);
}

RunRecord PlayRun(int32_t rngSeed, const std::string& seedName, double maxGameSeconds) {
    // A fresh start of the program: the services, the quit flag, the random source, the seed name.
    StartRunAfresh(rngSeed, seedName);
    RunRecord record;
    record.rngSeed = rngSeed;
    RunPlayer player;
    const int sink = engine::Debug::AddSink([&record](engine::LogType type, const std::string& text) {
        if (type == engine::LogType::Error) record.errors.push_back(text);
    });
    {
        engine::World world;
        engine::SceneManager::LoadScene("TestStartPanel");
        engine::HeadlessHost host;
        host.maxSeconds = maxGameSeconds;
        host.afterFrame = [&player] {
            player.Step();
            return !player.BackAtStart();
        };
        host.Run(world);
    }
    // The sink holds a reference to the local record, so it must go before returning. Removing it
    // after the block also catches errors logged while the world is torn down.
    engine::Debug::RemoveSink(sink);
    MapManager::runSeedName.clear();
    auto& data = GameDataMgr::GetInstance();
    record.seedName = player.seedName();
    record.result = player.result();
    record.ended = player.BackAtStart();
    record.floor = player.floorsWalked();
    record.rooms = player.rooms();
    record.rounds = player.rounds();
    // A death in battle leaves the store at the health of the last room left; the run ended at none.
    record.health = record.result == RunResult::Died ? 0 : data.GetInitialHp();
    record.maxHealth = data.GetMaxHp();
    record.money = data.GetMoney();
    // Sums copies, not distinct cards: counts of 3 and 2 give 5.
    for (const auto& [card, count] : data.GetCardDic()) record.deck += count;
    record.gameSeconds = player.seconds();
    record.lastAction = player.lastAction();
    record.transcript = player.transcript();
    if (const RunTaping* deck = RunTaping::Current()) {
        record.shareCode = deck->code();
        record.stateLines = deck->stateLines();
    }
    // Stopped only once the share code and state lines have been taken.
    RunTaping::Stop();
    return record;
}

}  // namespace autoplay
