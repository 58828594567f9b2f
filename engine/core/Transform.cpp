#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag(); }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A child's slot among its siblings, looked for from the end: what moves or goes is mostly the
// newest child (a floating number, a card just dealt), so a long row costs nothing for it.
std::vector<Transform*>::iterator Transform::SlotInParent() const {
    auto& sib = parent_->children_;
    auto it = std::find(sib.rbegin(), sib.rend(), this);
    return it == sib.rend() ? sib.end() : std::prev(it.base());
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    return static_cast<int>(SlotInParent() - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    const auto from = SlotInParent();
    const auto to = sib.begin() + std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (from < to) std::rotate(from, from + 1, to + 1);
    else if (to < from) std::rotate(to, from, from + 1);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 0); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

bool Transform::PlaceIn(const Rect*, Rect&, Vector3& localPosition) const {
    localPosition = this->localPosition();
    return false;
}

namespace {

// A level's rect as PlaceIn gives it under its parents' rects; false for a level that is no rectangle.
bool PlacedRect(const Transform* t, Rect& out) {
    Rect above;
    const bool parentHasRect = t->parent() && PlacedRect(t->parent(), above);
    Vector3 unused;
    return t->PlaceIn(parentHasRect ? &above : nullptr, out, unused);
}

// Stamps come from one count for all transforms, so a transform made where a destroyed one lay
// never hands out a number the old one gave.
uint64_t NewStamp() {
    static uint64_t count = 0;
    return ++count;
}

}  // namespace

bool Transform::KeptChainHolds() const {
    // The kept answer holds while the chain up to the root is the kept one, every level at the
    // version it had then, as most of the interface rests most frames. A kept level is never null,
    // so a chain that ends early fails on it.
    const Transform* t = this;
    for (const PlacementKey& k : keptChain_) {
        if (k.level != t || k.version != t->version_) return false;
        t = t->parent_;
    }
    return !t;
}

uint64_t Transform::placementStamp() const {
    if (!KeptChainHolds()) WorkOutWorld(nullptr);
    return keptStamp_;
}

Matrix4x4 Transform::WorldMatrix(Rect* ownRect) const {
    if (!KeptChainHolds()) return WorkOutWorld(ownRect);
    if (ownRect) *ownRect = keptRect_;
    return keptWorld_;
}

Matrix4x4 Transform::WorkOutWorld(Rect* ownRect) const {
    // Each level placed once from the root down, then the product taken from this end up.
    constexpr int kDepth = 48;
    const Transform* chain[kDepth];
    int n = 0;
    for (const Transform* t = this; t && n < kDepth; t = t->parent_) chain[n++] = t;
    if (chain[n - 1]->parent_) {  // deeper than any interface: level by level
        Matrix4x4 m = LocalMatrix();
        for (const Transform* p = parent_; p; p = p->parent_)
            m = Matrix4x4::TRSTimes(p->localPosition(), p->localRotation_, p->localScale_, m);
        if (ownRect) PlacedRect(this, *ownRect);
        keptStamp_ = NewStamp();  // nothing kept: every question is a new one
        return m;
    }
    keptChain_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) keptChain_[static_cast<size_t>(i)] = chain[i]->ownPlacement();
    Vector3 at[kDepth];
    Rect rect;
    bool hasRect = false;
    for (int i = n; i-- > 0;) {
        Rect own;
        hasRect = chain[i]->PlaceIn(hasRect ? &rect : nullptr, own, at[i]);
        rect = own;
    }
    if (ownRect) *ownRect = rect;
    Matrix4x4 m = Matrix4x4::TRS(at[0], localRotation_, localScale_);
    for (int i = 1; i < n; ++i) m = Matrix4x4::TRSTimes(at[i], chain[i]->localRotation_, chain[i]->localScale_, m);
    keptWorld_ = m;
    keptRect_ = rect;
    inverseKept_ = false;
    keptStamp_ = NewStamp();
    return m;
}

Matrix4x4 Transform::InverseOf(const Matrix4x4& world) const {
    // The inverse is a function of the matrix alone: kept for the kept matrix, to the bit.
    if (std::memcmp(&world, &keptWorld_, sizeof world) != 0) return world.Inverse();
    if (!inverseKept_) {
        keptInverse_ = world.Inverse();
        inverseKept_ = true;
    }
    return keptInverse_;
}

Vector3 Transform::position() const { return localToWorldMatrix().GetPosition(); }

void Transform::SetPosition(Vector3 worldPosition) {
    if (!parent_) {
        SetLocalPosition(worldPosition);
        return;
    }
    // One walk of the parent gives both its matrix and its rect.
    Rect parentRect;
    const Matrix4x4 toParent = parent_->InverseOf(parent_->WorldMatrix(&parentRect));
    SetLocalPositionIn(parent_->asRect() ? &parentRect : nullptr, toParent.MultiplyPoint(worldPosition));
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

void Transform::SetRotation(Quaternion worldRotation) {
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * worldRotation : worldRotation);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(p->localScale_, s);
    return s;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    parent_->children_.erase(SlotInParent());
    parent_ = nullptr;
    PlacementChanged();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a loop
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    DetachFromParent();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(this);
        PlacementChanged();
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    OnParentChanged();
    gameObject()->RefreshActive(true);
}

}  // namespace engine
