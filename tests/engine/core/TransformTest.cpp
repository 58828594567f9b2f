/*
 * Checks how a transform's local position, turn and scale combine with its parent's into a world
 * placement, how reparenting and sibling moves change the tree, and that the shortcuts in the
 * matrix and rotation maths agree with the full products. The tests on objects each make a
 * HeadlessWorld first and create their objects in it; the last two work on bare values and need
 * none. Placements are compared within a small tolerance, the shortcuts exactly.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/HeadlessWorld.h"

using namespace engine;

namespace {
// The checks are non-fatal, so each axis that is off gets reported, but at these lines and not at
// the caller's.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(TransformTest, WorldPlacementThroughRotatedScaledParent) {
    testing_support::HeadlessWorld w;
    auto* p = GameObject::Create("p");
    p->transform()->SetLocalPosition({100, 50, 0});
    p->transform()->SetLocalEulerAngles({0, 0, 90});
    p->transform()->SetLocalScale({2, 2, 1});
    auto* c = GameObject::Create("c", p->transform());
    c->transform()->SetLocalPosition({10, 0, 0});
    // The child's (10, 0, 0) is scaled to (20, 0, 0), turned 90 degrees to (0, 20, 0), then moved
    // by (100, 50, 0).
    ExpectNear(c->transform()->position(), {100, 70, 0});
    EXPECT_NEAR(c->transform()->eulerAngles().z, 90, 1e-3f);

    // Setting a world position has to undo the parent's move, turn and scale in that order: (-100,
    // -50) turns back to (-50, 100) and halves to a local (-25, 50).
    c->transform()->SetPosition({0, 0, 0});
    ExpectNear(c->transform()->position(), {0, 0, 0});
    ExpectNear(p->transform()->InverseTransformPoint(c->transform()->position()), c->transform()->localPosition());
}

TEST(TransformTest, SetParentKeepsOrDropsWorldPlacement) {
    testing_support::HeadlessWorld w;
    auto* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({5, 5, 0});
    a->transform()->SetLocalScale({2, 2, 2});
    auto* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({7, 1, 0});

    // By default the world placement is kept and the local one is worked out again: (7 - 5) / 2 =
    // 1 and (1 - 5) / 2 = -2.
    b->transform()->SetParent(a->transform());
    ExpectNear(b->transform()->position(), {7, 1, 0});
    ExpectNear(b->transform()->lossyScale(), {1, 1, 1});
    ExpectNear(b->transform()->localPosition(), {1, -2, 0});

    b->transform()->SetParent(nullptr);
    b->transform()->SetLocalPosition({1, 0, 0});
    // With false the local values stay, so the child jumps in the world: 5 + 2 * 1 = 7 across and
    // 5 + 2 * 0 = 5 up.
    b->transform()->SetParent(a->transform(), false);
    ExpectNear(b->transform()->position(), {7, 5, 0});

    a->transform()->SetParent(b->transform());  // a loop: refused
    EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST(TransformTest, YAngleFlipsAroundTheVerticalAxis) {
    testing_support::HeadlessWorld w;
    auto* card = GameObject::Create("card");
    card->transform()->SetLocalEulerAngles({0, 180, 15});
    // The same turn could also be read back as (180, 0, 195); the angles must return in the form
    // they were set.
    Vector3 e = card->transform()->localEulerAngles();
    EXPECT_NEAR(e.y, 180, 1e-3f);
    EXPECT_NEAR(e.z, 15, 1e-3f);
    // The z turn comes first and gives (0.96593, 0.25882, 0); the half turn about y then negates
    // x.
    ExpectNear(card->transform()->TransformPoint({1, 0, 0}), {-0.96593f, 0.25882f, 0});
}

TEST(TransformTest, SiblingOrder) {
    testing_support::HeadlessWorld w;
    auto* p = GameObject::Create("p");
    auto* a = GameObject::Create("a", p->transform());
    auto* b = GameObject::Create("b", p->transform());
    auto* c = GameObject::Create("c", p->transform());
    // From "abc" this gives "bca"; moving c to 0 then gives "cba", and sending it past the end
    // gives "bac".
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(p->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 2);
    c->transform()->SetSiblingIndex(0);
    EXPECT_EQ(p->transform()->GetChild(0), c->transform());
    c->transform()->SetSiblingIndex(99);  // clamped to the end
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(p->transform()->GetChild(3), nullptr);
    auto order = [p] {
        std::string names;
        for (Transform* t : p->transform()->children()) names += t->gameObject()->name;
        return names;
    };
    EXPECT_EQ(order(), "bac");
    // The index is the place the child has after the move: taking b out leaves "ac", and putting
    // it in at 1 gives "abc". Inserting before the old index 1 without taking it out first would
    // leave the order unchanged when moving forward.
    b->transform()->SetSiblingIndex(1);  // forward by one
    EXPECT_EQ(order(), "abc");
    c->transform()->SetSiblingIndex(1);  // back by one
    EXPECT_EQ(order(), "acb");
    b->transform()->SetSiblingIndex(-3);  // clamped to the front
    EXPECT_EQ(order(), "bac");
    a->transform()->SetSiblingIndex(1);  // where it is already
    EXPECT_EQ(order(), "bac");
}

// The quick placement of an unrotated level gives the very numbers of the full product (a wrong
// term, or a rounding taken in another order, would move a tap target by a hair).
TEST(TransformTest, UnrotatedPlacementEqualsTheFullProduct) {
    // Turned and unevenly scaled, so its x and y terms mix and a dropped term in the quick product
    // would show.
    Matrix4x4 below = Matrix4x4::TRS({3.7f, -12.25f, 0.5f}, Quaternion::Euler({0, 0, 33}), {0.9f, 1.3f, 1});
    below = Matrix4x4::TRS({-640.125f, 360.3f, 0}, Quaternion::identity(), {1.0f / 3, 0.77f, 1}) * below;
    const struct {
        Vector3 t;
        Quaternion r;
        Vector3 s;
    } levels[] = {
        {{0, 0, 0}, Quaternion::identity(), {1, 1, 1}},
        {{17.3f, -0.1f, 2}, Quaternion::identity(), {0.3333f, -1.5f, 1}},
        {{960, 540, 0}, Quaternion::identity(), {1.0f / 1920, 1.0f / 1080, 1}},
        {{5, 6, 0}, Quaternion::Euler({0, 180, 0}), {1, 1, 1}},  // turned: the full product
    };
    for (const auto& l : levels) {
        // below is the right-hand factor in both forms; swapping the sides would give another
        // matrix.
        const Matrix4x4 quick = Matrix4x4::TRSTimes(l.t, l.r, l.s, below);
        const Matrix4x4 full = Matrix4x4::TRS(l.t, l.r, l.s) * below;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row)
                EXPECT_EQ(quick.m[c][row], full.m[c][row]) << "column " << c << " row " << row << " at " << l.t.x;
    }
}

// A turn about one axis skips the other axes' trigonometry and still comes out to the bit (the sign
// of a zero included) as the full product of the three turns; so does a turn answered again from
// the kept ones, among more turns than are kept.
TEST(TransformTest, OneAxisEulerEqualsTheThreeTurnsToTheBit) {
    std::vector<Vector3> turns = {{0, 0, 33.5f}, {0, 0, -12}, {0, 0, 0}, {-0.0f, 0, 7}, {0, -0.0f, -90}, {15, 0, 0}, {0, 200, 0}, {10, 20, 30}};
    for (int i = 0; i < 300; ++i) turns.push_back({0, 0, static_cast<float>(i) * 0.37f - 50});
    // The second pass asks for the same 308 turns again, so answers taken from the kept ones are
    // compared too.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Vector3& d : turns) {
            // The rightmost factor acts first: z, then x, then y.
            const Quaternion full = Quaternion::AngleAxis(d.y, {0, 1, 0}) * Quaternion::AngleAxis(d.x, {1, 0, 0}) *
                                    Quaternion::AngleAxis(d.z, {0, 0, 1});
            const Quaternion quick = Quaternion::Euler(d);
            // Compared as bits because == takes -0.0 and 0.0 for equal, which would hide a lost
            // sign.
            const float a[4] = {quick.x, quick.y, quick.z, quick.w}, b[4] = {full.x, full.y, full.z, full.w};
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(std::bit_cast<uint32_t>(a[i]), std::bit_cast<uint32_t>(b[i])) << "component " << i << " of " << d.x << " " << d.y << " " << d.z;
        }
    }
}
