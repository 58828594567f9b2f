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
    Quaternion localRotation;
    Vector3 localScale = Vector3::one();

    // The origin's place in the parent's space. An accessor pair, because a layout rectangle derives
    // it from its anchors and anchored position.
    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    // SetLocalPosition when the parent's rect is known already (*parentRect; null when the parent is
    // no layout rectangle).
    virtual void SetLocalPositionIn(const Rect* parentRect, Vector3 p) {
        (void)parentRect;
        localPosition_ = p;
    }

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
    struct PlacementKey;
    PlacementKey ownPlacement() const;
    bool ReadsAsBefore(const PlacementKey& own) const { return KeyIs(own); }
    Quaternion rotation() const;
    void SetRotation(Quaternion worldRotation);
    Vector3 lossyScale() const;
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation = Quaternion::Euler(degrees); }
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

    // Everything one level's placement reads, bit for bit, and the level itself, each field copied
    // whole; a plain transform leaves the layout rectangle's part zero. Plain arrays, no initialisers:
    // written whole by KeyInto.
    struct PlacementKey {
        const Transform* level;
        float rotation[4], scale[3], position[3];
        struct RectPart {
            float anchorMin[2], anchorMax[2], pivot[2], anchoredPosition[2], sizeDelta[2];
            float localZ;
            float drivenByCanvas;  // 1 for a rectangle under no rectangle that holds a screen canvas
        } rect;
    };
    static_assert(sizeof(PlacementKey) == sizeof(const Transform*) + sizeof(float) * 22,
                  "written and compared as bytes, field by field: no padding");

protected:
    // The world matrix; with ownRect, also this level's rect as the same walk places it (a layout
    // rectangle's rect()). A chain whose levels all read what they read at the last call gives the
    // answer of that call without working it out again: most of the interface rests most frames.
    Matrix4x4 WorldMatrix(Rect* ownRect) const;
    // The inverse of a world matrix of this transform's, kept with the matrix it was kept for.
    Matrix4x4 InverseOf(const Matrix4x4& world) const;
    // This level's PlacementKey: its position, rotation and scale (a layout rectangle its own fields).
    virtual void KeyInto(PlacementKey& key) const;
    // Whether KeyInto would write exactly `key`, byte for byte, asked without writing one: the kept
    // chain is compared level by level where it lies.
    virtual bool KeyIs(const PlacementKey& key) const;
    template <size_t N, class T>
    static void CopyField(float (&to)[N], const T& from) {
        static_assert(sizeof(T) == sizeof to, "a field is copied whole into its place in the key");
        std::memcpy(to, &from, sizeof to);
    }
    // A field of a key against what CopyField would put there: nonzero where any bit differs. In
    // words of eight bytes and four, with no library call, so a level's fields are all compared
    // before one test.
    template <class K, class T>
    static uint64_t BitsDiffer(const K& kept, const T& now) {
        static_assert(sizeof(K) == sizeof(T) && sizeof(T) % 4 == 0, "a field is compared whole, as words");
        const auto* a = reinterpret_cast<const unsigned char*>(&kept);
        const auto* b = reinterpret_cast<const unsigned char*>(&now);
        uint64_t diff = 0;
        size_t at = 0;
        for (; at + 8 <= sizeof(T); at += 8) diff |= Word<uint64_t>(a + at) ^ Word<uint64_t>(b + at);
        if constexpr (sizeof(T) % 8 != 0) diff |= Word<uint32_t>(a + at) ^ Word<uint32_t>(b + at);
        return diff;
    }
    template <class W>
    static W Word(const unsigned char* p) {
        W w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }
    // The part of a key every level has: the level, its rotation and scale.
    void KeyTurnAndScale(PlacementKey& key) const {
        key.level = this;
        CopyField(key.rotation, localRotation);
        CopyField(key.scale, localScale);
    }
    uint64_t TurnAndScaleDiffer(const PlacementKey& key) const {
        return BitsDiffer(key.rotation, localRotation) | BitsDiffer(key.scale, localScale);
    }
    Matrix4x4 LocalMatrix() const { return Matrix4x4::TRS(localPosition(), localRotation, localScale); }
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
    Vector3 localPosition_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // The last WorldMatrix: the keys of the chain from here to the root, its matrix and rect.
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
