#pragma once
// The run's tape deck. From a fresh start (the random source just seeded) it records each frame's
// input, watches the run, and when the run ends (the closing text, or the start menu back after a
// death) makes the run's share code and shows it along the bottom of the screen. Given a tape, it
// plays it back: the tape's input is fed to the world in place of the host's, frame by frame, until
// the run's last frame, and the player has the pointer again after it.
//
//   engine::Random::InitState(seed);
//   RunTaping::Begin(seed);          // or Begin(tape.rngSeed, &tape) to replay a run
//   ... host.Run(world) ...
//   if (RunTaping::Current()->ended()) share(RunTaping::Current()->code());
//
// Frames are counted in 1/60 s steps of unscaled time, so a host that steps several frames at once
// still lands on the same indices.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/replay/ShareCode.h"

class TimeManager;

class RunTaping {
public:
    // Starts taping a run (and ends the one before, if any).
    static void Begin(int32_t rngSeed, const RunTape* replay = nullptr);
    // Stops taping and forgets the tape.
    static void Stop();
    // The tape deck of the run under way, or null.
    static RunTaping* Current();

    // A run to begin from a fresh start of the program, asked for by the game: a code pasted into the
    // start menu, or a new run after one already played in this world. The host ends the world after
    // the frame and starts afresh, replaying the tape, or on a new random seed with the seed name and
    // the opening tap (the start button's) that began the run.
    struct FreshStart {
        std::optional<RunTape> replay;
        std::string seedName;
        std::optional<engine::Vector2> openingTap;
    };
    static void RequestFreshStart(FreshStart request);
    static bool FreshStartRequested();
    static std::optional<FreshStart> TakeFreshStartRequest();
    // The tape that a new run's fresh start plays first: a tap at the point, once the start menu is up.
    static RunTape OpeningTap(int32_t rngSeed, engine::Vector2 at);
    // Whether a run beginning now must start afresh to be replayable: one was played in this world.
    static bool RunPlayedInThisWorld();

    bool ended() const { return ended_; }
    bool won() const { return won_; }
    // The run's share code, once it ended.
    const std::string& code() const { return code_; }
    const RunTape& tape() const { return tape_; }
    // True while a replayed tape still feeds the input.
    bool replaying() const { return replay_.has_value(); }
    // The next frame on which the replayed tape has input: a host that steps over idle frames stops
    // there, or the input lands late and the replay goes its own way.
    std::optional<uint32_t> nextReplayFrame() const {
        if (!replay_ || replayNext_ >= replay_->frames.size()) return std::nullopt;
        return replay_->frames[replayNext_].frame;
    }
    // The state of the run when each round's planning begins, and its end: what a replay must repeat.
    const std::vector<std::string>& stateLines() const { return stateLines_; }

    ~RunTaping();

private:
    explicit RunTaping(int32_t rngSeed, const RunTape* replay);
    uint32_t FrameNow();
    void OnFrame(engine::FrameInput& input);
    void OnSceneLoaded(const std::string& scene);
    void Feed(uint32_t frame, engine::FrameInput& input);
    void Record(uint32_t frame, const engine::FrameInput& input);  // input not empty
    void WatchRounds();
    void NoteRound(const TimeManager& clock);  // a planning phase begins: its state line
    void Finish(uint32_t frame, bool won);

    RunTape tape_;
    std::optional<RunTape> replay_;
    size_t replayNext_ = 0;
    std::optional<double> firstFrameTime_;
    bool mapSeen_ = false;
    bool ended_ = false, won_ = false;
    std::string code_;
    std::vector<std::string> stateLines_;
    bool wasPlanning_ = false;  // at the last frame: a round's planning with a monster to face
    int lastRound_ = -1;
};
