#pragma once
// Position, rotation, scale and the place in the hierarchy of a scene object.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class Transform : public Component {
public:
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { Write(localRotation_, q); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { Write(localScale_, s); }

    // The origin's place in the parent's space. An accessor pair, because a layout rectangle derives
    // it from its anchors and anchored position.
    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) { Write(localPosition_, p); }
    // SetLocalPosition when the parent's rect is known already (*parentRect; null when the parent is
    // no layout rectangle).
    virtual void SetLocalPositionIn(const Rect* parentRect, Vector3 p) {
        (void)parentRect;
        Write(localPosition_, p);
    }

    // --- what this level's placement reads ---
    // Moves whenever anything this level's own placement reads changes a bit: its fields, its parent,
    // the canvas on its object. Drawn from one count for all transforms, at construction and on each
    // change, so no two transforms and no two states of one ever share a number, even a transform
    // made where a freed one lay. A write of the bits already there keeps it.
    uint64_t version() const { return version_; }
    // For what a level's placement reads beyond its own fields (whether its object holds a screen
    // canvas): whoever changes it calls this.
    void PlacementChanged() { version_ = NewVersion(); }

    // --- hierarchy ---
    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless worldPositionStays is false.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by slash-separated path of names ("Text/Name"), active or not; null if absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;

    // --- world space ---
    Matrix4x4 localToWorldMatrix() const { return WorldMatrix(nullptr); }
    Matrix4x4 worldToLocalMatrix() const { return InverseOf(WorldMatrix(nullptr)); }
    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    // Where the placement of this chain stands: two calls that give the same number saw every level
    // from here to the root read the same, so whatever was worked out of them then (this level's or
    // any ancestor's matrix and rect, a point placed under them) holds still. A level that reads
    // something else gives a new number; a new number may also come with no change at all.
    uint64_t placementStamp() const;
    // This level's own part of a placement, as a stamp's walk compares it, and whether the level still
    // reads it: for the one level a write changes, where its parents are known to rest.
    struct PlacementKey {
        const Transform* level = nullptr;
        uint64_t version = 0;
        bool operator==(const PlacementKey&) const = default;
    };
    PlacementKey ownPlacement() const { return {this, version_}; }
    bool ReadsAsBefore(const PlacementKey& own) const { return own.level == this && own.version == version_; }
    Quaternion rotation() const;
    void SetRotation(Quaternion worldRotation);
    Vector3 lossyScale() const;
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    // The local position as it comes out under a parent whose rectangle is *parentRect (null when
    // the parent is no layout rectangle); true for a layout rectangle, which gives its own rect too.
    // Lets a walk of the tree place each level once instead of every level again for each below it.
    virtual bool PlaceIn(const Rect* parentRect, Rect& rect, Vector3& localPosition) const;
    // This transform as a layout rectangle, or null: what a dynamic_cast would say, for less.
    virtual const RectTransform* asRect() const { return nullptr; }
    bool isRect() const { return isRect_; }  // asRect() is not null, asked without a call
    Transform* asTransform() final { return this; }
    RectTransform* asRect() { return const_cast<RectTransform*>(static_cast<const Transform*>(this)->asRect()); }

protected:
    // The world matrix; with ownRect, also this level's rect as the same walk places it (a layout
    // rectangle's rect()). A chain whose levels all read what they read at the last call gives the
    // answer of that call without working it out again: most of the interface rests most frames.
    Matrix4x4 WorldMatrix(Rect* ownRect) const;
    // The inverse of a world matrix of this transform's, kept with the matrix it was kept for.
    Matrix4x4 InverseOf(const Matrix4x4& world) const;
    // to = value, the version moved when a bit changes.
    template <class T>
    void Write(T& to, const T& value) {
        if (std::memcmp(&to, &value, sizeof to) == 0) return;
        to = value;
        PlacementChanged();
    }
    Matrix4x4 LocalMatrix() const { return Matrix4x4::TRS(localPosition(), localRotation_, localScale_); }
    virtual void OnParentChanged() {}
    bool isRect_ = false;  // set by a layout rectangle as it is made

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    std::vector<Transform*>::iterator SlotInParent() const;  // parent_ set
    // Every level from here to the root reads what it read when the kept answer was worked out.
    bool KeptChainHolds() const;
    // WorldMatrix worked out afresh, and kept with the chain's keys when the chain is not too deep.
    Matrix4x4 WorkOutWorld(Rect* ownRect) const;
    // One count for every transform: a version is never handed out twice.
    static uint64_t NewVersion() { return ++versionCount_; }
    static inline uint64_t versionCount_ = 0;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Vector3 localPosition_;
    uint64_t version_ = NewVersion();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // The last WorldMatrix: the (level, version) of each level from here to the root, its matrix and rect.
    mutable std::vector<PlacementKey> keptChain_;
    mutable Matrix4x4 keptWorld_;
    mutable Rect keptRect_;
    mutable Matrix4x4 keptInverse_;      // keptWorld_'s inverse, once asked for
    mutable bool inverseKept_ = false;
    mutable uint64_t keptStamp_ = 0;     // given anew whenever the kept answer is worked out
};

// A transform as a layout rectangle, or null (for null too): a dynamic_cast's answer, for less.
inline const RectTransform* AsRect(const Transform* t) { return t ? t->asRect() : nullptr; }
inline RectTransform* AsRect(Transform* t) { return t ? t->asRect() : nullptr; }

}  // namespace engine
