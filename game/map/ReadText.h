#pragma once
// The closing text of a run, in the scene "GameOver": the text asset "GameOver" typed into the label
// one UTF-16 unit every typeSpeed seconds; a tap on the skip control shows it whole at once. Ten
// seconds after the text is all there the start menu's scene "TestStartPanel" is loaded.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

class ReadText : public engine::Behaviour {
public:
    static constexpr float kLeaveAfter = 10;

    engine::Ref<engine::Text> gameOver;
    engine::Ref<engine::Button> skipButton;  // calls ShowAllText
    std::string content;
    float typeSpeed = 0.1f;

    // Types the content from an empty label, stopping a typing already under way.
    void StartTyping();
    void ShowAllText();
    bool isTyping() const { return typing_; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine TypeThenLeave();
    engine::Routine Leave();
    engine::RoutineHandle routine_;
    bool typing_ = false;
};
