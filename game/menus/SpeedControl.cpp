/*
 * Ties a row of buttons to the shared GameSpeed setting. Awake finds the buttons by child name,
 * adds their click handlers and registers the row with GameSpeed. The handlers change only the
 * setting; the looks come from Show, which reads that setting and keeps no copy of it.
 */
#include "game/menus/SpeedControl.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/framework/MusicManager.h"
#include "game/menus/GameSpeed.h"

REGISTER_COMPONENT(SpeedControl, FIELD(idleSprite), FIELD(selectedSprite), FIELD(pausedSprite))

namespace {
// Entry i is paired with GameSpeed::kSpeeds[i], so both lists must keep the same order.
constexpr const char* kSpeedButtons[] = {"SpeedX1", "SpeedX2", "SpeedX4"};
constexpr const char* kPauseButton = "SpeedPause";
constexpr const char* kPauseText = "暂停";
constexpr const char* kResumeText = "继续";
}  // namespace

// A missing child is logged and gives two null pointers. The callers test button and image
// separately, so a row lacking some of them still works.
SpeedControl::Choice SpeedControl::Find(const char* childName) const {
    engine::Transform* child = transform()->Find(childName);
    if (!child) {
        engine::Debug::LogError("速度按钮\"{0}\"不在\"{1}\"下", childName, gameObject()->name);
        return {};
    }
    return {child->gameObject()->GetComponent<engine::Button>(), child->gameObject()->GetComponent<engine::Image>()};
}

void SpeedControl::Awake() {
    for (size_t i = 0; i < speeds_.size(); ++i) {
        speeds_[i] = Find(kSpeedButtons[i]);
        if (speeds_[i].button)
            speeds_[i].button->onClick.AddListener([speed = GameSpeed::kSpeeds[i]] {
                MusicManager::GetInstance().PlaySound("SE_Button");
                GameSpeed::GetInstance().SetSpeed(speed);
            });
    }
    pause_ = Find(kPauseButton);
    if (pause_.button) {
        // The handler reads the pause state at the click, so it toggles correctly even when
        // another row changed it last.
        pause_.button->onClick.AddListener([] {
            MusicManager::GetInstance().PlaySound("SE_Button");
            auto& speed = GameSpeed::GetInstance();
            speed.SetPaused(!speed.paused());
        });
        pauseLabel_ = pause_.button->GetComponentInChildren<engine::Text>(true);
    }
    GameSpeed::GetInstance().Add(this);
}

// The setting may have changed while this row was disabled, so its looks are redrawn.
void SpeedControl::OnEnable() { Show(); }

void SpeedControl::Show() {
    const auto& setting = GameSpeed::GetInstance();
    for (size_t i = 0; i < speeds_.size(); ++i)
        if (speeds_[i].image) {
            // The speed a pause holds stays marked: it is the one "继续" plays on at.
            speeds_[i].image->sprite = setting.speed() == GameSpeed::kSpeeds[i] ? selectedSprite : idleSprite;
        }
    // Sprite and label are independent: with no text under the button only the sprite changes.
    if (pause_.image) pause_.image->sprite = setting.paused() ? pausedSprite : idleSprite;
    if (pauseLabel_) pauseLabel_->text = setting.paused() ? kResumeText : kPauseText;
}
