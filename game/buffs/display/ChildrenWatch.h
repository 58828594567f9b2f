#pragma once
// Tells whether a transform's children changed (added, removed, reordered) since the last look. The
// engine has no children-changed call, so the panel and its layout look once a frame.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class ChildrenWatch {
public:
    // True on the first call and whenever the children differ from the previous call's.
    bool Changed(const engine::Transform& parent);

private:
    // Refs, so a child destroyed and another made at the same address still reads as a change.
    std::vector<engine::Ref<engine::Transform>> seen_;
    bool looked_ = false;
};
