#pragma once
// The row of speed buttons on the battle screen, in both settings panels and on the pause cover:
// "x1", "x2", "x4" (the chosen speed shows selectedSprite, a pause included) and one that reads "暂停"
// while the game runs and "继续" while it is paused (then shown in pausedSprite). Every such row shows the one setting of
// GameSpeed, so they stay in step. Buttons answer pointer input whatever the time scale, so the row
// works while the game is paused.
#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/resources/Assets.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class SpeedControl : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> idleSprite;
    std::shared_ptr<engine::Sprite> selectedSprite;
    std::shared_ptr<engine::Sprite> pausedSprite;

    // The buttons' looks and the pause button's label as the setting stands now.
    void Show();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    struct Choice {
        engine::Button* button = nullptr;
        engine::Image* image = nullptr;
    };
    std::array<Choice, 3> speeds_{};  // in the order of GameSpeed::kSpeeds
    Choice pause_;
    engine::Text* pauseLabel_ = nullptr;

    Choice Find(const char* childName) const;
};
