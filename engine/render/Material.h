#pragma once
// Materials: named parameters a shader would read. The front end knows two of them, "_FadeAmount"
// (dissolve) and "_Progress" (frost / fill); the rest are carried for game code.
//
// A renderer holds a shared material (the one its template names, shared by every copy) and, the
// first time code asks for material(), a copy of its own, so changing one object's look never changes
// another's. A UI graphic takes its material from a UiMaterial component on the same object.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/resources/FieldCodec.h"

namespace engine {

class Material {
public:
    std::string name = "Default";

    Material() = default;
    explicit Material(std::string materialName) : name(std::move(materialName)) {}

    // The same id for the same name for the life of the process.
    static int PropertyToID(std::string_view propertyName);
    static int FadeAmountID();  // "_FadeAmount"
    static int ProgressID();    // "_Progress"

    // Whether the parameter was set here (or in the template the material came from).
    bool HasProperty(std::string_view propertyName) const { return Find(PropertyToID(propertyName)) != nullptr; }
    bool HasProperty(int id) const { return Find(id) != nullptr; }

    void SetFloat(std::string_view propertyName, float value) { SetFloat(PropertyToID(propertyName), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view propertyName) const { return GetFloat(PropertyToID(propertyName)); }
    float GetFloat(int id) const;  // 0 when unset
    void SetColor(std::string_view propertyName, Color value) { SetColor(PropertyToID(propertyName), value); }
    void SetColor(int id, Color value);
    Color GetColor(std::string_view propertyName) const { return GetColor(PropertyToID(propertyName)); }
    Color GetColor(int id) const;  // white when unset
    void SetVector(std::string_view propertyName, Vector3 value) { SetVector(PropertyToID(propertyName), value); }
    void SetVector(int id, Vector3 value);
    Vector3 GetVector(std::string_view propertyName) const { return GetVector(PropertyToID(propertyName)); }
    Vector3 GetVector(int id) const;  // zero when unset

private:
    // One slot per parameter; the kind is whichever setter wrote it last.
    struct Property {
        int id;
        float v[4];
    };
    const Property* Find(int id) const;
    Property& Slot(int id);
    std::vector<Property> properties_;
};

// Something drawn with a material: the shared one and, once asked for, the object's own copy.
class MaterialHolder : public Behaviour {
public:
    std::shared_ptr<Material> sharedMaterial;

    // This object's own material, copied from sharedMaterial on first access (and again if
    // sharedMaterial is replaced); a fresh default one when there is no shared material.
    Material* material();
    // What the object is drawn with: its own copy when one was made, else the shared one (may be null).
    const Material* drawnMaterial() const;

private:
    std::shared_ptr<Material> own_;
    std::shared_ptr<Material> ownSource_;  // the shared material own_ was copied from
};

// Gives the UI graphic (Image) on the same object a material; the canvas reads its "_FadeAmount" and
// "_Progress" when it draws the graphic.
class UiMaterial : public MaterialHolder {
public:
    // How many are enabled on active objects; the canvas looks for none while there are none.
    static int enabledCount();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A material in a template is written inline:
//   "sharedMaterial": { "name": "Dissolve", "floats": { "_FadeAmount": 0 },
//                       "colors": { "_EdgeColor": [1, 0.5, 0] }, "vectors": { "_Offset": [0, 1] } }
// Every copy of the template shares the one material read from it.
template <> struct FieldCodec<std::shared_ptr<Material>> : PlainCodec<std::shared_ptr<Material>> {
    static bool Read(const Json& value, std::shared_ptr<Material>& out, FieldReader& reader);
};

}  // namespace engine
