#pragma once
// A player for whole runs without a person: from the start menu through the character choice, the map,
// every room and the battles, to the closing text or a death, and back to the start menu. It only taps
// (a pointer press and release at an object's centre on the screen) and drags the map, as a person
// would; what it reads to decide (which rooms pulse, which cards are in hand, what the clock allows)
// is what a person sees. Step() is called once a frame by whoever runs the world.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {
class GameObject;
}
class BaseCard;
class LoopEffect;
class Main;
class Monster;

namespace autoplay {

enum class RunResult { Running, Won, Died };

class RunPlayer {
public:
    RunPlayer() = default;

    // One frame's share of play: goes on with a tap under way, or looks at the screen and acts.
    void Step();

    RunResult result() const { return result_; }
    // True once the run has ended and the start menu is back.
    bool BackAtStart() const { return backAtStart_; }
    int rooms() const { return rooms_; }    // rooms entered
    int floorsWalked() const { return floorsWalked_; }
    double seconds() const { return seconds_; }  // game seconds played, the menus included  // 1 on the top floor .. 12 at the final room
    const std::string& seedName() const { return seedName_; }  // the map's, once the map was seen
    int rounds() const { return rounds_; }  // rounds confirmed
    // What the player did last, for a stuck run's report.
    const std::string& lastAction() const { return lastAction_; }
    // Every decision with the game time and the state it was taken in, and each round's state when it
    // begins: nothing that depends on the machine, so the same run gives the same lines.
    const std::vector<std::string>& transcript() const { return transcript_; }

private:
    // A press and release at a point, spread over frames so the event system sees each part.
    struct Tap {
        engine::Vector2 at;
        int phase = 0;
    };
    // A drag of the map by a distance, in small moves.
    struct Drag {
        engine::Vector2 from, to;
        int phase = 0;
    };

    bool TapObject(engine::GameObject* target, const std::string& what);
    engine::GameObject* Figure();  // the player's figure (tag "Player"), or null
    engine::GameObject* Foe();     // the monster fought (tag "Enemy"), or null
    void Look();  // what the screen shows, and the one thing to do about it
    void Continue();
    bool OnStartScene();
    bool OnClosingText();
    bool InBattle();
    bool InRoomView();
    // Reads the hand, the monster's queue and both sides and fills plan_.
    void PlanThisRound(Monster* monster);
    bool OnMap();

    std::optional<Tap> tap_;
    std::optional<Drag> drag_;
    int wait_ = 0;  // frames to let pass before looking again
    RunResult result_ = RunResult::Running;
    bool started_ = false;
    bool backAtStart_ = false;
    bool tappedClosingText_ = false, tappedStory_ = false;
    int rooms_ = 0;
    int rounds_ = 0;
    int floorsWalked_ = 0;
    // What was done in the room under way (reset on the map).
    bool restedThisVisit_ = false, choseThisVisit_ = false, shoppedThisVisit_ = false, removedThisVisit_ = false;
    bool rewardSeen_ = false, askedRemoval_ = false;
    int boughtThisVisit_ = 0, looksAtRemoval_ = 0, looksAtMerchant_ = 0;
    std::string wantedOffer_;
    // This planning phase's plan (of this battle screen's round): the cards still to tap, in order.
    std::vector<engine::Ref<BaseCard>> plan_;
    bool planned_ = false;
    int looksAtPlanning_ = 0;
    int tappedRound_ = -1;
    engine::Ref<engine::Behaviour> tappedScreen_;
    engine::Ref<Main> main_;  // the battle scene's Main, found again once it is gone
    engine::Ref<engine::GameObject> figure_, foe_;  // Figure()'s and Foe()'s, found again once gone
    std::vector<LoopEffect*> pulses_;  // the map's pulses, found again when the world's stamp moves
    std::optional<engine::World::Stamp> pulsesStamp_;
    double seconds_ = 0;
    std::string seedName_;
    std::string lastAction_;
    std::vector<std::string> transcript_;
    void Note(const std::string& what);
    // A number as a noted line writes it ("{:g}"), kept for the value it was last written for: the
    // fight's health and shields stay put over most of the notes of a round.
    class KeptNumber {
    public:
        const std::string& Of(float value);

    private:
        uint32_t bits_ = 0;
        std::optional<std::string> text_;
    };
    KeptNumber playerHealth_, playerShield_, foeHealth_, foeShield_;
};

}  // namespace autoplay
