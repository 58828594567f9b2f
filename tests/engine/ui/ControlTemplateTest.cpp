// Controls written in a panel template: their fields, object references and a press on the result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/AssetRoot.h"
#include "tests/engine/ui/UiEventKit.h"

using namespace engine;

namespace {

// Nothing is added to the shared UI fixture, which supplies the world, the canvas and the pointer
// helpers. The class gives these tests a suite name of their own.
class ControlTemplateTest : public ui_event_kit::UiFixture {};

TEST_F(ControlTemplateTest, FieldsAndReferencesComeFromTheTemplate) {
    AssetRoot root;
    // The file must be written before the load below, which names it without its extension.
    // References begin with # and give a path of names from the panel's root. They may point at
    // the object itself, as in btnEnsure, or at one written further down, as in Sound/Check, so
    // they can be resolved only once the whole tree exists.
    root.Write("UI/Controls.json", R"({
      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "children": [
        {"name": "Events", "components": [{"type": "EventSystem", "pixelDragThreshold": 4}]},
        {"name": "btnEnsure", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 50]},
         "components": [{"type": "Image"}, {"type": "Button", "interactable": true, "targetGraphic": "#btnEnsure"}]},
        {"name": "Group", "rect": {}, "components": [{"type": "ToggleGroup", "allowSwitchOff": true}]},
        {"name": "Sound", "rect": {}, "components": [{"type": "Image"},
          {"type": "Toggle", "isOn": true, "group": "#Group", "graphic": "#Sound/Check"}],
         "children": [{"name": "Check", "rect": {}, "components": [{"type": "Image"}]}]},
        {"name": "Volume", "rect": {}, "components": [{"type": "Slider", "minValue": 0, "maxValue": 10,
          "wholeNumbers": true, "value": 12, "direction": "BottomToTop", "fillRect": "#Volume/Fill"}],
         "children": [{"name": "Fill", "rect": {}, "components": [{"type": "Image"}]}]},
        {"name": "Scroll View", "rect": {}, "components": [{"type": "ScrollRect", "content": "#Scroll View/Viewport/Content",
          "viewport": "#Scroll View/Viewport", "horizontal": false, "movementType": "Clamped", "elasticity": 0.2,
          "inertia": false, "decelerationRate": 0.5, "scrollSensitivity": 10, "verticalScrollbar": "#Scroll View/Bar"}],
         "children": [
           {"name": "Viewport", "rect": {}, "children": [{"name": "Content", "rect": {}}]},
           {"name": "Bar", "rect": {}, "components": [{"type": "Scrollbar", "value": 0.5, "size": 0.3,
             "numberOfSteps": 0, "direction": "TopToBottom"}]}]},
        {"name": "Name", "rect": {}, "components": [{"type": "InputField", "text": "abcdef", "characterLimit": 3,
          "textComponent": "#Name/Text"}],
         "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text"}]}]},
        {"name": "Hot", "rect": {}, "components": [{"type": "EventTrigger"}]}
      ]})");
    // The panel is placed under the fixture's canvas, so the press at the end can reach its button
    // through the ordinary pointer route.
    GameObject* panel = Instantiate(Resources::Load<Template>("UI/Controls"), canvas, false);
    ASSERT_NE(panel, nullptr);
    // Comparing with an empty list, rather than asking whether it is empty, prints the messages
    // when a field or reference was not accepted.
    EXPECT_EQ(w.Errors(), std::vector<std::string>{});
    // Paths are looked up from the panel, the same root the # references use, so a reference and
    // its check can be written with the same path.
    auto find = [panel](const char* path) { return panel->transform()->Find(path)->gameObject(); };

    auto* es = find("Events")->GetComponent<EventSystem>();
    ASSERT_NE(es, nullptr);
    EXPECT_EQ(es->pixelDragThreshold, 4);
    auto* button = find("btnEnsure")->GetComponent<Button>();
    // The reference names an object, while the field wants a Graphic. The loader has to pick the
    // matching component on that object, here its Image.
    EXPECT_EQ(button->targetGraphic.get(), find("btnEnsure")->GetComponent<Graphic>());
    auto* toggle = find("Sound")->GetComponent<Toggle>();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(toggle->group(), find("Group")->GetComponent<ToggleGroup>());
    EXPECT_TRUE(toggle->group()->allowSwitchOff);
    // Holding a pointer to the group is not enough: the toggle must also have joined it, so that
    // the group counts it among those that are on.
    EXPECT_EQ(toggle->group()->ActiveToggles(), std::vector<Toggle*>{toggle});
    auto* slider = find("Volume")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 10);  // clamped when it woke
    EXPECT_EQ(slider->direction, Slider::Direction::BottomToTop);
    // The field is typed as a RectTransform, so it is cast to the base type to compare with what
    // transform() returns.
    EXPECT_EQ(static_cast<Transform*>(slider->fillRect.get()), find("Volume/Fill")->transform());
    auto* scroll = find("Scroll View")->GetComponent<ScrollRect>();
    EXPECT_EQ(static_cast<Transform*>(scroll->content.get()), find("Scroll View/Viewport/Content")->transform());
    EXPECT_EQ(static_cast<Transform*>(scroll->viewRect()), find("Scroll View/Viewport")->transform());
    EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Clamped);
    EXPECT_FALSE(scroll->horizontal);
    EXPECT_FALSE(scroll->inertia);
    EXPECT_FLOAT_EQ(scroll->decelerationRate, 0.5f);
    auto* bar = find("Scroll View/Bar")->GetComponent<Scrollbar>();
    EXPECT_EQ(scroll->verticalScrollbar.get(), bar);
    EXPECT_FLOAT_EQ(bar->size, 0.3f);
    EXPECT_EQ(bar->direction, Scrollbar::Direction::TopToBottom);
    auto* input = find("Name")->GetComponent<InputField>();
    // The text is cut to the limit of three characters although it came from the template and was
    // not typed. The label must show the shortened text too, not the one that was written.
    EXPECT_EQ(input->text(), "abc");
    EXPECT_EQ(find("Name/Text")->GetComponent<Text>()->text, "abc");
    EXPECT_NE(find("Hot")->GetComponent<EventTrigger>(), nullptr);

    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    // The button's anchors and pivot are all at the lower left corner and it measures 100 by 50,
    // so the point (20, 20) lies inside it.
    ClickAt({20, 20});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
