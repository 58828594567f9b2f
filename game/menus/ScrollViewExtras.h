#pragma once
// Turns a horizontal scroll view into a carousel of equally sized items: the content's direct children
// are laid out once, at start, in one row with a gap, so that the first item is centred with the
// content at x = 0 and the last can be centred too. After a drag the view coasts until it is slower
// than snapReverseSpeed, then glides (a share of the remaining distance each frame) until the item
// nearest the centre is centred. Items may shrink with their distance from the centre (scaleCurve of
// that distance over half the view's width), and the centred item is reported.
//
// Sits on the scroll view's own object, beside its ScrollRect, and hears the same drags. The items are
// laid out only once, so it suits views whose items are fixed when it starts.
#include <functional>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

enum class SnapState { None = 0, Inertia = 1, Reverse = 2 };

class ScrollViewExtras : public engine::Behaviour,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    std::function<void()> OnScrollStartDrag;
    std::function<void(int)> OnScrollEndDrag;      // the selected index, when a snap ends
    std::function<void(int)> OnSelectGridChanged;  // the newly selected index

    float gridSpace = 20;
    bool isSnap = false;
    bool isScale = false;
    engine::AnimationCurve scaleCurve{{0, 1}, {1, 0.5f}};

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> contentRectTrans;
    engine::Vector2 scrollHalfSize;
    engine::Vector2 gridSize;  // the first item's; every item is taken to be this size
    std::vector<engine::Ref<engine::RectTransform>> gridList;
    std::vector<engine::Vector2> gridCenterList;  // content coordinates
    float snapDecelerate = 0;  // share of the remaining distance covered per frame while gliding
    static constexpr float snapReverseSpeed = 500;
    bool isInited = false;
    SnapState snapState = SnapState::None;
    int curSelectIndex = 0;
    engine::Vector2 snapTargetPos;

    // Lays the items out; run at start. Logs "目前只支持横向从左往右列表" for a view that is not a
    // left-to-right row, and lays out all the same.
    void Init();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override { Init(); }
    void Update() override;

private:
    void StartSnap();
    void EndSnap();
    // Shrinks the items near the centre by their distance (when scaling) and selects the nearest one.
    void ScaleAndSelect(bool scale);
    // Where the view's centre falls in content coordinates.
    float ViewCentre() const;

    engine::Vector2 lastContentPosition_;
};
