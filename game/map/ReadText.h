#pragma once
// The closing text of a run, in the scene "GameOver": the text asset "GameOver" typed into the label
// one UTF-16 unit every typeSpeed seconds; a tap on the skip control shows it whole at once. Once the
// text is all there the run's story ("RunStoryPanel") is laid over it, and ten seconds after the
// story is tapped away the start menu's scene "TestStartPanel" is loaded. Without the story's panel
// the ten seconds run from the end of the text.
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
    engine::Ref<engine::Text> hint;          // "tap to show it all": hidden once it is all there
    std::string content;
    float typeSpeed = 0.1f;

    // Types the content from an empty label, stopping a typing already under way.
    void StartTyping();
    void ShowAllText();
    bool isTyping() const { return typing_; }
    // The ten seconds before the start menu are running.
    bool isLeaving() const { return leaving_; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine TypeThenLeave();
    engine::Routine Leave();
    // Lays the run's story over the whole text, once; false when the wait is to run now instead (the
    // story was read, or there is no panel to show it).
    bool ShowStory();
    void TextWhole();
    void StartLeaving();
    engine::RoutineHandle routine_;
    bool typing_ = false;
    bool storyShown_ = false;
    bool leaving_ = false;
};
