#pragma once
// The game's pace: x1, x2 or x4, or paused. One setting for the whole program, like the volumes, so it
// holds from battle to battle and across the menus. It is the engine's time scale: the round clock,
// routines, delayed calls, tweens and animations follow it, while unscaled tweens, sounds and pointer
// input keep the wall clock.
//
//   GameSpeed::GetInstance().SetSpeed(4);      // plays on four times as fast (out of a pause too)
//   GameSpeed::GetInstance().SetPaused(true);  // the cover "已暂停" takes every tap but its own controls
//
// While paused, the cover "UI/PauseCover" lies on the panel root's top layer, dims the game and
// carries a speed control of its own; it stands aside while a settings panel is open, which dims the
// game and holds its own speed control.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/BaseManager.h"

class SpeedControl;

class GameSpeed : public BaseManager<GameSpeed> {
    friend class BaseManager<GameSpeed>;

public:
    static constexpr std::array<int, 3> kSpeeds{1, 2, 4};

    int speed() const { return speed_; }
    bool paused() const { return paused_; }
    float TimeScale() const { return paused_ ? 0.f : static_cast<float>(speed_); }

    // Plays on at one of kSpeeds, ending a pause; any other speed is refused with a warning.
    void SetSpeed(int speed);
    void SetPaused(bool paused);

    // Every control made is told of each change, for as long as it exists.
    void Add(SpeedControl* control);
    // Shows or removes the pause cover as the pause and the open settings panels call for.
    void RefreshCover();

private:
    GameSpeed() = default;
    ~GameSpeed();  // the program's fresh start plays at x1 again
    void Apply();
    void DropGoneControls();  // of objects destroyed since

    int speed_ = 1;
    bool paused_ = false;
    std::vector<engine::Ref<SpeedControl>> controls_;
    engine::Ref<engine::GameObject> cover_;
};
