#pragma once
// Small builders for layout tests: a root canvas and rectangles placed under it.
#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
// Readable failures for rectangles (found by the test framework through the argument's namespace).
inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
}  // namespace engine

namespace ui_core_kit {

struct Placement {
    engine::Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    engine::Vector2 anchoredPosition{0, 0}, sizeDelta{100, 100};
};

inline engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, const Placement& p = {}) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin(p.anchorMin);
    rt->SetAnchorMax(p.anchorMax);
    rt->SetPivot(p.pivot);
    rt->SetAnchoredPosition(p.anchoredPosition);
    rt->SetSizeDelta(p.sizeDelta);
    return rt;
}

inline engine::Canvas* RootCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto* canvas = Rect(name, nullptr)->gameObject()->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

// To the nearest 1/1024 (exact in floats), so sums that drift in the last bit compare equal.
inline engine::Rect Round(engine::Rect r) {
    auto q = [](float v) { return std::round(v * 1024.f) / 1024.f + 0.f; };
    return {q(r.x), q(r.y), q(r.width), q(r.height)};
}

}  // namespace ui_core_kit
