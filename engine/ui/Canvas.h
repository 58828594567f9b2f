#pragma once
// The root of a panel tree: its rectangle is the screen in reference units (1920x1080 landscape,
// scaled to the window), and its sorting order stacks it among other canvases.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
    // Whether it draws in screen or world space; a screen canvas drives its rectangle, so a change
    // moves its transform's version.
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    int sortingOrder = 0;
    Camera* worldCamera = nullptr;
    bool overrideSorting = false;  // a nested canvas with its own sorting order

    static constexpr Vector2 referenceResolution{1920, 1080};
    // Screen pixels per reference unit; the front end sets it from the window size.
    static inline float scaleFactor = 1;
    static inline Vector2 screenSize{1920, 1080};

    // No enabled canvas above this one.
    bool isRootCanvas() const;
    // The topmost enabled canvas at or above this one.
    Canvas* rootCanvas();

    // Canvases whose behaviour is enabled on an active object, in the order they were created.
    static const std::vector<Canvas*>& enabledCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
};

}  // namespace engine
