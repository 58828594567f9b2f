/*
 * Compares a parent's children with the list kept from the previous look, replacing that list when
 * they differ.
 */
#include "game/buffs/display/ChildrenWatch.h"

bool ChildrenWatch::Changed(const engine::Transform& parent) {
    const std::vector<engine::Transform*>& now = parent.children();
    // looked_ makes the first call report a change even for a parent without children.
    bool same = looked_ && now.size() == seen_.size();
    for (size_t i = 0; same && i < now.size(); ++i) same = seen_[i].get() == now[i];
    looked_ = true;
    if (same) return false;
    seen_.assign(now.begin(), now.end());
    return true;
}
