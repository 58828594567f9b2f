#pragma once
// The start menu and the panels it opens: the start button opens the character choice, the about
// panel takes the menu's place while it shows, the settings panel lies over it, and the end button
// quits. The start scene's Call_Startpanel shows the menu when the scene starts (after a death, once
// the run's story has been read). Under the buttons a field takes a share code or a seed name:
// "CodeBtn" replays the code's run from a fresh start, or opens the character choice for a run on the
// seed name; what cannot be used is said in "Message".
#include <string>

#include "engine/core/Behaviour.h"
#include "game/framework/BasePanel.h"

class StartPanel : public BasePanel {
public:
    static constexpr size_t kLongestSeedName = 32;  // characters

protected:
    void OnClick(const std::string& btnName) override;

private:
    void UseCodeField();
    void BeginRun(const std::string& seedName);
    void Say(const std::string& message);
};

class AboutPanel : public BasePanel {
protected:
    void OnClick(const std::string& btnName) override;
};

// On the start scene: shows "StartPanel" on the middle layer when the scene starts; back from a death,
// the run's story first, and the menu once the story is tapped away.
class Call_Startpanel : public engine::Behaviour {
protected:
    void Start() override;
};
