// Material parameters and the per-object copies renderers make of a shared material.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "support/AssetRoot.h"
#include "support/HeadlessWorld.h"

using namespace engine;
using testing_support::HeadlessWorld;

// Checks how material values are stored and who owns them. A value can be written and read by name
// or by integer id, and both reach the same slot. Renderers hold a shared material and draw with
// it until material() is called, which gives that renderer a copy of its own; drawnMaterial()
// reports whichever is in use. The template tests follow the same path from JSON through Resources
// to instantiated objects, including what happens to bad material data.
TEST(Material, ParametersByNameAndIdWithDefaults) {
    Material m("Dissolve");
    EXPECT_FALSE(m.HasProperty("_FadeAmount"));
    EXPECT_EQ(m.GetFloat("_FadeAmount"), 0);
    EXPECT_EQ(m.GetColor("_Tint"), Color::white());
    EXPECT_EQ(m.GetVector("_Offset"), Vector3::zero());

    const int fade = Material::PropertyToID("_FadeAmount");
    EXPECT_EQ(fade, Material::PropertyToID("_FadeAmount"));
    EXPECT_EQ(fade, Material::FadeAmountID());
    EXPECT_NE(fade, Material::ProgressID());
    m.SetFloat(fade, 0.25f);
    EXPECT_TRUE(m.HasProperty("_FadeAmount"));
    EXPECT_FLOAT_EQ(m.GetFloat("_FadeAmount"), 0.25f);
    m.SetFloat("_FadeAmount", 0.75f);  // overwrites, never adds a second slot
    EXPECT_FLOAT_EQ(m.GetFloat(fade), 0.75f);
    m.SetColor("_Tint", {0.1f, 0.2f, 0.3f, 0.4f});
    m.SetVector("_Offset", {1, 2, 3});
    EXPECT_EQ(m.GetColor("_Tint"), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(m.GetVector("_Offset"), Vector3(1, 2, 3));
    EXPECT_FALSE(m.HasProperty("_Progress"));
}

TEST(Material, EachObjectChangesOnlyItsOwnCopy) {
    HeadlessWorld w;
    auto shared = std::make_shared<Material>("Frost");
    shared->SetFloat("_Progress", 0.1f);
    auto* a = GameObject::Create("A")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<SpriteRenderer>();
    a->sharedMaterial = b->sharedMaterial = shared;
    // Drawing alone makes no copy: the pointer is the shared material itself.
    EXPECT_EQ(a->drawnMaterial(), shared.get());

    // The first call to material() makes the copy, and a draws with it from then on. Code that
    // only needs to read should use drawnMaterial(), since this call splits the object off from
    // the shared material.
    Material* own = a->material();
    own->SetFloat("_Progress", 0.9f);
    EXPECT_EQ(a->material(), own) << "the copy is made once";
    EXPECT_EQ(a->drawnMaterial(), own);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Progress"), 0.1f);
    EXPECT_FLOAT_EQ(b->drawnMaterial()->GetFloat("_Progress"), 0.1f);
    // This call gives b its own copy too. It starts from the shared 0.1, because the 0.9 went into
    // a's copy alone.
    EXPECT_FLOAT_EQ(b->material()->GetFloat("_Progress"), 0.1f);
    EXPECT_NE(b->material(), own);
    EXPECT_EQ(own->name, "Frost (Instance)");

    // A new shared material replaces the old copy with one of itself.
    auto other = std::make_shared<Material>("Other");
    other->SetFloat("_Progress", 0.5f);
    // Assigning a shared material makes a's earlier copy out of date. Drawing goes back to the
    // shared one until material() is called again, and that copy starts from 0.5, not from the 0.9
    // written before.
    a->sharedMaterial = other;
    EXPECT_EQ(a->drawnMaterial(), other.get());
    EXPECT_FLOAT_EQ(a->material()->GetFloat("_Progress"), 0.5f);
}

TEST(Material, WithoutSharedMaterialTheObjectGetsAFreshOne) {
    HeadlessWorld w;
    auto* r = GameObject::Create("R")->AddComponent<SpriteRenderer>();
    // With no shared material there is nothing to draw with until material() is called, so callers
    // of drawnMaterial() must expect null.
    EXPECT_EQ(r->drawnMaterial(), nullptr);
    r->material()->SetFloat("_FadeAmount", 1);
    ASSERT_NE(r->drawnMaterial(), nullptr);
    EXPECT_FLOAT_EQ(r->drawnMaterial()->GetFloat("_FadeAmount"), 1);
}

TEST(Material, TemplateCopiesShareTheMaterialUntilOneAsksForItsOwn) {
    AssetRoot root;
    HeadlessWorld w;
    root.Write("Prefabs/Ice.json", R"({"name": "Ice", "components": [
        {"type": "SpriteRenderer", "sortingOrder": 3,
         "sharedMaterial": {"name": "Frost", "floats": {"_Progress": 0.2}, "colors": {"_Edge": [1, 0, 0]},
                            "vectors": {"_Wind": [1, 2]}}}]})");
    auto tpl = Resources::Load<Template>("Prefabs/Ice");
    ASSERT_NE(tpl, nullptr);
    auto* a = Instantiate(tpl)->GetComponent<SpriteRenderer>();
    auto* b = Instantiate(tpl)->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(w.Errors().empty()) << w.Errors()[0];
    EXPECT_EQ(a->sortingOrder, 3);
    ASSERT_NE(a->sharedMaterial, nullptr);
    // This compares pointers, so both objects hold the very same material and not two equal ones.
    EXPECT_EQ(a->sharedMaterial, b->sharedMaterial);
    EXPECT_EQ(a->sharedMaterial->name, "Frost");
    EXPECT_FLOAT_EQ(a->sharedMaterial->GetFloat("_Progress"), 0.2f);
    // Short arrays are filled up: a colour with three numbers gets alpha 1, and a vector with two
    // gets z = 0.
    EXPECT_EQ(a->sharedMaterial->GetColor("_Edge"), Color(1, 0, 0, 1));
    EXPECT_EQ(a->sharedMaterial->GetVector("_Wind"), Vector3(1, 2, 0));
    // Writing through a's own copy must leave the template's material, which b still draws with,
    // at 0.2.
    a->material()->SetFloat("_Progress", 1);
    EXPECT_FLOAT_EQ(b->drawnMaterial()->GetFloat("_Progress"), 0.2f);
}

TEST(Material, MalformedTemplateMaterialsAreReportedWithTheirPlace) {
    struct Case {
        const char* material;
        const char* where;
    };
    // One case for each kind of mistake: a string where an object belongs, a value of the wrong
    // type inside the object, and a key the loader does not know. The first two name the path to
    // the bad value, the third names the key.
    for (const Case& c : {Case{R"("Frost")", "/components/0/sharedMaterial: expected a material object"},
                          Case{R"({"floats": {"_Progress": "high"}})", "/components/0/sharedMaterial/floats/_Progress"},
                          Case{R"({"shader": "Ice"})", "unknown material key \"shader\""}}) {
        AssetRoot root;
        HeadlessWorld w;
        root.Write("Prefabs/Bad.json", std::string(R"({"name": "Bad", "components": [{"type": "SpriteRenderer", "sharedMaterial": )") +
                                           c.material + "}]}");
        auto tpl = Resources::Load<Template>("Prefabs/Bad");
        // A bad material is reported but does not fail the load, so the template is still there.
        ASSERT_NE(tpl, nullptr);
        ASSERT_EQ(w.Errors().size(), 1u) << c.material;
        EXPECT_NE(w.Errors()[0].find(c.where), std::string::npos) << w.Errors()[0];
        // The rest of the component still loads.
        EXPECT_NE(Instantiate(tpl)->GetComponent<SpriteRenderer>(), nullptr);
    }
}
