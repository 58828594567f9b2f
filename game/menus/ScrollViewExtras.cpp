/*
 * Lays a scroll view's items out in one row, then follows the content's position to select, and if
 * asked to scale, the items around the view's centre. Update does nothing until Init has found a
 * view, a content and at least one item. The end of a drag sets snapState to Inertia, Update moves
 * it to Reverse once the view is slow, and EndSnap returns it to None. Snapping and selection both
 * measure from gridCenterList, which keeps the places the items have at full size.
 */
#include "game/menus/ScrollViewExtras.h"

#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

REGISTER_COMPONENT(ScrollViewExtras, FIELD(gridSpace), FIELD(isSnap), FIELD(isScale), FIELD(scaleCurve))

namespace {
constexpr const char* kOnlyLeftToRight = "目前只支持横向从左往右列表";
}

void ScrollViewExtras::Init() {
    scrollRect = GetComponent<engine::ScrollRect>();
    engine::ScrollRect* view = scrollRect.get();
    if (!view) return;
    if (!view->horizontal) engine::Debug::LogError(kOnlyLeftToRight);
    contentRectTrans = view->content;
    engine::RectTransform* content = contentRectTrans.get();
    if (!content) return;
    if (content->pivot().x > 0) engine::Debug::LogError(kOnlyLeftToRight);

    if (engine::RectTransform* viewport = view->viewRect()) {
        const engine::Rect r = viewport->rect();
        scrollHalfSize = {r.width / 2, r.height / 2};
    }
    gridList.clear();
    gridCenterList.clear();
    engine::Transform* t = content;
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* item = engine::AsRect(t->GetChild(i))) gridList.emplace_back(item);
    if (!gridList.empty()) {
        const engine::Rect first = gridList.front()->rect();
        gridSize = {first.width, first.height};
    }
    snapDecelerate = view->decelerationRate;
    // Without items isInited stays false, so Update never runs its steps.
    if (gridList.empty()) return;

    const float y0 = gridList.front()->anchoredPosition().y;
    const float n = static_cast<float>(gridList.size());
    // The end margins let the last item reach the centre. Three items 100 wide with a gap of 20 in
    // a view 400 wide give 300 + 40 + 400 - 100 = 640; with the content at x = -240 the last
    // centre, 440, lies in the middle of the view.
    content->SetSizeWithCurrentAnchors(true, gridSize.x * n + gridSpace * (n - 1) + 2 * scrollHalfSize.x - gridSize.x);
    content->SetAnchoredPosition({0, content->anchoredPosition().y});
    for (size_t i = 0; i < gridList.size(); ++i) {
        engine::RectTransform* item = gridList[i].get();
        const engine::Vector2 position{scrollHalfSize.x - 0.5f * gridSize.x + (gridSize.x + gridSpace) * static_cast<float>(i), y0};
        item->SetAnchorMin({0, 1});
        item->SetAnchorMax({0, 1});
        item->SetPivot({0, 1});
        item->SetAnchoredPosition(position);
        // The y kept here is half a height above the top edge, not the item's middle;
        // ScaleAndSelect allows for that by taking a whole height off.
        gridCenterList.push_back(position + gridSize * 0.5f);
    }
    if (isScale) ScaleAndSelect(true);
    lastContentPosition_ = content->anchoredPosition();
    isInited = true;
    curSelectIndex = 0;
}

// The content's x goes negative as the row scrolls on, so its size is the distance scrolled: with
// a half width of 200 and x = -120 the centre is at 320.
float ScrollViewExtras::ViewCentre() const { return scrollHalfSize.x + std::fabs(contentRectTrans->anchoredPosition().x); }

void ScrollViewExtras::Update() {
    engine::RectTransform* content = contentRectTrans.get();
    engine::ScrollRect* view = scrollRect.get();
    if (!isInited || !content || !view) return;
    if (snapState == SnapState::Reverse) {
        const engine::Vector2 position = content->anchoredPosition();
        // Covering a share of the distance would only ever approach the target, so the last unit
        // is jumped and the snap ends.
        if (std::fabs(position.x - snapTargetPos.x) <= 1) {
            content->SetAnchoredPosition(snapTargetPos);
            EndSnap();
        } else {
            content->SetAnchoredPosition(position + (snapTargetPos - position) * engine::Mathf::Clamp01(snapDecelerate));
        }
    } else if (snapState == SnapState::Inertia) {
        if (view->velocity.x > -snapReverseSpeed && view->velocity.x < snapReverseSpeed) StartSnap();
    }
    if (content->anchoredPosition() != lastContentPosition_) {
        lastContentPosition_ = content->anchoredPosition();
        ScaleAndSelect(isScale);
    }
}

void ScrollViewExtras::StartSnap() {
    snapState = SnapState::Reverse;
    // Ends the view's own coasting, so that it does not pull against the glide.
    scrollRect->StopMovement();
    const float centre = ViewCentre();
    float best = std::numeric_limits<float>::max();
    float bestX = scrollHalfSize.x;
    for (size_t i = 0; i < gridList.size(); ++i) {
        if (!gridList[i] || !gridList[i]->gameObject()->activeSelf()) continue;
        const float d = std::fabs(centre - gridCenterList[i].x);
        if (d < best) {
            best = d;
            bestX = gridCenterList[i].x;
        }
    }
    // The content's x that centres the chosen item: a centre at 320 and a half width of 200 give
    // -120. With no active item bestX keeps its first value and the target is x = 0.
    snapTargetPos = {-(bestX - scrollHalfSize.x), contentRectTrans->anchoredPosition().y};
}

void ScrollViewExtras::EndSnap() {
    if (snapState == SnapState::None) return;
    scrollRect->StopMovement();
    snapState = SnapState::None;
    if (isScale) ScaleAndSelect(true);
    if (OnScrollEndDrag) OnScrollEndDrag(curSelectIndex);
}

void ScrollViewExtras::ScaleAndSelect(bool scale) {
    const float centre = ViewCentre();
    float best = std::numeric_limits<float>::max();
    // Starting from the current index keeps the selection when no active item is in range.
    int candidate = curSelectIndex;
    for (size_t i = 0; i < gridList.size(); ++i) {
        engine::RectTransform* item = gridList[i].get();
        if (!item || !item->gameObject()->activeSelf()) continue;
        const engine::Vector2 c = gridCenterList[i];
        const float d = std::fabs(centre - c.x);
        if (d > scrollHalfSize.x + gridSize.x) continue;
        if (scale) {
            const float s = scaleCurve.Evaluate(d / scrollHalfSize.x);
            item->SetLocalScale({s, s, 1});
            // The pivot is the top left corner, so a scaled item must also move to keep its middle
            // in place: 100 wide at centre 320 and scale 0.5, its left edge goes from 270 to 295.
            item->SetAnchoredPosition({c.x - 0.5f * gridSize.x * s, c.y + gridSize.y * (0.5f * s - 1)});
        }
        if (d < best) {
            best = d;
            candidate = static_cast<int>(i);
        }
    }
    if (candidate != curSelectIndex) {
        curSelectIndex = candidate;
        if (OnSelectGridChanged) OnSelectGridChanged(candidate);
    }
}

void ScrollViewExtras::OnBeginDrag(engine::PointerEventData&) {
    if (OnScrollStartDrag) OnScrollStartDrag();
    // A new drag cancels a waiting snap or a running glide.
    snapState = SnapState::None;
}

void ScrollViewExtras::OnEndDrag(engine::PointerEventData&) {
    if (isSnap && !gridList.empty()) snapState = SnapState::Inertia;
}
