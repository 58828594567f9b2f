#pragma once
// A button's look follows whether it can be pressed: one that cannot shows disabledSprite and dims its
// labels; when it can again, its own picture and label colours come back. It looks at the button once
// a frame and changes the look only when that changes.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/resources/Assets.h"

namespace engine {
class Text;
}

class ButtonLook : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> disabledSprite;
    float dimmedLabelAlpha = 0.6f;

protected:
    void Start() override;
    void Update() override;

private:
    void Apply(bool pressable);

    bool pressable_ = true;
    std::shared_ptr<engine::Sprite> ownSprite_;
    std::vector<std::pair<engine::Text*, engine::Color>> labels_;  // and their own colours
};
