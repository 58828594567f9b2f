/*
 * Records a run's input as a tape and, when given a tape, plays it in place of live input. One
 * deck at a time receives input through the frame hook and scene loads through a callback. OnFrame
 * feeds taped input before it records, so a replay produces a tape and share code of its own. The
 * first map load marks the run as begun, and a closing scene after it leads to Finish, which
 * encodes the tape and shows the code. Fresh start requests are kept outside the deck, so
 * replacing or stopping it does not lose them.
 */
#include "game/replay/RunTaping.h"

#include <cmath>
#include <utility>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/battle/TimeManager.h"
#include "game/combatants/Entity.h"
#include "game/framework/UIManager.h"
#include "game/map/MapManager.h"
#include "game/replay/ShareCodePanel.h"
#include "game/rundata/GameDataMgr.h"

namespace {

std::unique_ptr<RunTaping>& Deck() {
    static std::unique_ptr<RunTaping> deck;
    return deck;
}

constexpr double kFramesASecond = 60;

// Holds one request: a newer one replaces one not yet taken.
std::optional<RunTaping::FreshStart>& Requested() {
    static std::optional<RunTaping::FreshStart> request;
    return request;
}

// A move followed by another move before any press or release changes nothing the game reads.
void DropPassedMoves(std::vector<engine::InputEvent>& events) {
    std::vector<engine::InputEvent> kept;
    kept.reserve(events.size());
    // Move A, move B, press, move C becomes B, press, C. The last move is kept even at the end of
    // the list, since the next frame may open with a press.
    for (size_t i = 0; i < events.size(); ++i)
        if (!(events[i].isMove && i + 1 < events.size() && events[i + 1].isMove)) kept.push_back(events[i]);
    events = std::move(kept);
}

bool Empty(const engine::FrameInput& in) { return in.events.empty() && in.scroll == engine::Vector2{} && in.text.empty(); }

// Gives name, health and def, such as "Hero 35.5+4", or "-" when no object has the tag or it
// carries no Entity.
std::string Fighter(const char* tag) {
    engine::GameObject* go = engine::GameObject::FindWithTag(tag);
    Entity* e = go ? go->GetComponent<Entity>() : nullptr;
    return e ? fmt::format("{} {:g}+{:g}", go->name, e->curHealth(), e->def) : std::string("-");
}

}  // namespace

void RunTaping::Begin(int32_t rngSeed, const RunTape* replay) {
    // This destroys an earlier deck, whose address the old frame hook still holds, so the hook
    // must be replaced before another frame runs.
    Deck().reset(new RunTaping(rngSeed, replay));
    // The hook is set with the deck and cleared with it (Stop), so it can hold it.
    engine::Input::frameHook = [deck = Deck().get()](engine::FrameInput& input) { deck->OnFrame(input); };
    // The run ends with the frame that loads its last scene, whether or not another frame follows.
    engine::SceneManager::sceneLoaded = [](const std::string& scene) {
        if (RunTaping* deck = Current()) deck->OnSceneLoaded(scene);
    };
}

void RunTaping::Stop() {
    // The hooks go first, because the frame hook holds the deck's raw pointer.
    engine::Input::frameHook = nullptr;
    engine::SceneManager::sceneLoaded = nullptr;
    Deck().reset();
}

RunTaping* RunTaping::Current() { return Deck().get(); }

void RunTaping::RequestFreshStart(FreshStart request) { Requested() = std::move(request); }
bool RunTaping::FreshStartRequested() { return Requested().has_value(); }
// Taking the request empties the slot, so it is acted on once.
std::optional<RunTaping::FreshStart> RunTaping::TakeFreshStartRequest() { return std::exchange(Requested(), std::nullopt); }

RunTape RunTaping::OpeningTap(int32_t rngSeed, engine::Vector2 at) {
    // A fresh start menu has its panel and buttons a few frames after the scene loads.
    constexpr uint32_t kMenuUp = 20;
    RunTape tape;
    tape.rngSeed = rngSeed;
    // The pointer moves on frame 20, presses on 21 and lifts on 22, each in a frame of its own.
    // The tape ends with the lift, after which live input takes over.
    tape.endFrame = kMenuUp + 2;
    tape.frames.push_back({kMenuUp, {{engine::InputEvent{engine::KeyCode::None, false, true, at, false}}, {}, {}}});
    tape.frames.push_back({kMenuUp + 1, {{engine::InputEvent{engine::KeyCode::Mouse0, true, false, {}, false}}, {}, {}}});
    tape.frames.push_back({kMenuUp + 2, {{engine::InputEvent{engine::KeyCode::Mouse0, false, false, {}, false}}, {}, {}}});
    return tape;
}

bool RunTaping::RunPlayedInThisWorld() {
    const RunTaping* deck = Current();
    return deck && deck->ended_;
}

RunTaping::RunTaping(int32_t rngSeed, const RunTape* replay) {
    tape_.rngSeed = rngSeed;
    // The tape is copied, so the caller's need not outlive this call and the deck can drop its own
    // when it is spent.
    if (replay) replay_ = *replay;
}

RunTaping::~RunTaping() = default;

uint32_t RunTaping::FrameNow() {
    const double now = engine::Time::unscaledTimeAsDouble;
    if (!firstFrameTime_) firstFrameTime_ = now;
    return static_cast<uint32_t>(std::llround((now - *firstFrameTime_) * kFramesASecond));
}

void RunTaping::OnFrame(engine::FrameInput& input) {
    const uint32_t frame = FrameNow();
    // Feeding comes before the test for the run's end, so input taped beyond that point still
    // reaches the game.
    if (replay_) Feed(frame, input);
    if (ended_) return;
    WatchRounds();
    if (!Empty(input)) Record(frame, input);
}

void RunTaping::Feed(uint32_t frame, engine::FrameInput& input) {
    // Live input is thrown away while a tape plays.
    input = {};
    // A frame the host stepped over still has its input applied, on the next frame it steps.
    while (replayNext_ < replay_->frames.size() && replay_->frames[replayNext_].frame <= frame) {
        engine::FrameInput& taped = replay_->frames[replayNext_++].input;
        input.events.insert(input.events.end(), taped.events.begin(), taped.events.end());
        input.scroll += taped.scroll;
        input.text += taped.text;
    }
    // The tape lasts until its end frame even when its input runs out sooner: with the last input
    // at 500 and the end at 620, live input stays shut out through frame 620.
    if (frame >= replay_->endFrame && replayNext_ >= replay_->frames.size()) replay_.reset();
}

void RunTaping::Record(uint32_t frame, const engine::FrameInput& input) {
    TapedFrame taped{frame, input};
    // Only the taped copy is thinned; the game still receives every move of this frame.
    DropPassedMoves(taped.input.events);
    tape_.frames.push_back(std::move(taped));
}

// A start scene loaded before the map does not end a run. After the map, "GameOver" counts as won
// and the start scene as died, also when the player returns there from the settings panel.
void RunTaping::OnSceneLoaded(const std::string& scene) {
    if (ended_) return;
    if (scene == "Map" && !mapSeen_) {
        mapSeen_ = true;
        if (MapManager* map = MapManager::Instance()) tape_.seedName = map->seedName;
        // The map's name is taped either way; this flag tells whether it was given or drawn, which
        // decides if a replay passes it on.
        tape_.seedNameGiven = !MapManager::runSeedName.empty();
    } else if (mapSeen_ && (scene == "GameOver" || scene == "TestStartPanel")) {
        Finish(FrameNow(), scene == "GameOver");
    }
}

void RunTaping::WatchRounds() {
    const TimeManager* clock = TimeManager::Instance;
    if (!mapSeen_ || !clock || !clock->planCard) {
        // Forgetting the phase lets the next battle note its round 1 even if the last one also
        // ended in round 1.
        wasPlanning_ = false;
        return;
    }
    // The monster is looked for once a planning phase, not every frame of it.
    if (!(wasPlanning_ && clock->round == lastRound_)) NoteRound(*clock);
}

void RunTaping::NoteRound(const TimeManager& clock) {
    // Without an enemy the round is not marked as noted, so the next planning frame tries again.
    if (!engine::GameObject::FindWithTag("Enemy")) return;
    wasPlanning_ = true;
    lastRound_ = clock.round;
    const auto& data = GameDataMgr::GetInstance();
    stateLines_.push_back(fmt::format("round {} | {} | {} | hp {}/{} money {}", clock.round, Fighter("Player"), Fighter("Enemy"),
                                      data.GetInitialHp(), data.GetMaxHp(), data.GetMoney()));
}

void RunTaping::Finish(uint32_t frame, bool won) {
    ended_ = true;
    won_ = won;
    // The end frame must be in the tape before it is encoded, as the code is made from the whole
    // tape.
    tape_.endFrame = frame;
    code_ = EncodeShareCode(tape_);
    auto& data = GameDataMgr::GetInstance();
    int deck = 0;
    // Adds up copies, not kinds: three of one card and two of another make 5.
    for (const auto& [card, count] : data.GetCardDic()) deck += count;
    stateLines_.push_back(fmt::format("end {} frame {} | hp {}/{} money {} deck {}", won ? "won" : "died", frame,
                                      data.GetInitialHp(), data.GetMaxHp(), data.GetMoney(), deck));
    // The callback holds its own copy of the code, so it does not depend on the deck still being
    // there.
    const std::string code = code_;
    UIManager::GetInstance().ShowPanel<ShareCodePanel>(kShareCodePanel, E_UI_Layer::Top,
                                                       [code](ShareCodePanel* panel) { panel->SetCode(code); });
}
