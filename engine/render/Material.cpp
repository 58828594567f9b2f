/*
 * Stores shader parameters in numbered slots, gives objects their own copies of shared materials,
 * counts the enabled UI materials and reads materials from templates. Names become process-wide
 * ids in PropertyToID, and the setters and getters reach the slots by id through Slot and Find.
 * MaterialHolder remembers which shared material its copy came from, and so can tell when that
 * copy is out of date.
 */
#include "engine/render/Material.h"

#include <unordered_map>

#include "engine/resources/ComponentRegistry.h"

namespace engine {

int Material::PropertyToID(std::string_view propertyName) {
    static std::unordered_map<std::string, int> ids;
    auto it = ids.find(std::string(propertyName));
    if (it != ids.end()) return it->second;
    // Entries are never removed, so size + 1 is always an unused id; the first name gets 1.
    const int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(propertyName), id);
    return id;
}

int Material::FadeAmountID() {
    static const int id = PropertyToID("_FadeAmount");
    return id;
}

int Material::ProgressID() {
    static const int id = PropertyToID("_Progress");
    return id;
}

const Material::Property* Material::Find(int id) const {
    for (const Property& p : properties_)
        if (p.id == id) return &p;
    return nullptr;
}

// Adding a slot may reallocate the vector, so the returned reference, like a pointer from Find,
// holds only until another parameter is added.
Material::Property& Material::Slot(int id) {
    for (Property& p : properties_)
        if (p.id == id) return p;
    return properties_.emplace_back(Property{id, {0, 0, 0, 0}});
}

void Material::SetFloat(int id, float value) {
    Property& p = Slot(id);
    p.v[0] = value;
    // Clears what an earlier colour or vector left in the slot: after SetFloat with 0.5, GetColor
    // on the same id reads (0.5, 0, 0, 0).
    p.v[1] = p.v[2] = p.v[3] = 0;
}

float Material::GetFloat(int id) const {
    const Property* p = Find(id);
    return p ? p->v[0] : 0.f;
}

void Material::SetColor(int id, Color value) {
    Property& p = Slot(id);
    p.v[0] = value.r;
    p.v[1] = value.g;
    p.v[2] = value.b;
    p.v[3] = value.a;
}

Color Material::GetColor(int id) const {
    const Property* p = Find(id);
    return p ? Color{p->v[0], p->v[1], p->v[2], p->v[3]} : Color::white();
}

void Material::SetVector(int id, Vector3 value) {
    Property& p = Slot(id);
    p.v[0] = value.x;
    p.v[1] = value.y;
    p.v[2] = value.z;
    p.v[3] = 0;
}

Vector3 Material::GetVector(int id) const {
    const Property* p = Find(id);
    return p ? Vector3{p->v[0], p->v[1], p->v[2]} : Vector3::zero();
}

Material* MaterialHolder::material() {
    // The source is compared by pointer, so edits made inside the shared material after the copy
    // do not reach it. Replacing sharedMaterial drops the old copy with its changes, and a
    // Material* kept from before must not be used again. Without a shared material both pointers
    // are null, so the default one is made once and kept.
    if (!own_ || ownSource_ != sharedMaterial) {
        own_ = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        if (sharedMaterial) own_->name += " (Instance)";
        ownSource_ = sharedMaterial;
    }
    return own_.get();
}

const Material* MaterialHolder::drawnMaterial() const {
    // A copy of a shared material that has since been replaced is passed over, though it stays
    // stored until material() is next called.
    if (own_ && ownSource_ == sharedMaterial) return own_.get();
    return sharedMaterial.get();
}

namespace {
int& EnabledUiMaterials() {
    static int count = 0;
    return count;
}
}  // namespace

int UiMaterial::enabledCount() { return EnabledUiMaterials(); }
void UiMaterial::OnEnable() { ++EnabledUiMaterials(); }
void UiMaterial::OnDisable() { --EnabledUiMaterials(); }

bool FieldCodec<std::shared_ptr<Material>>::Read(const Json& value, std::shared_ptr<Material>& out,
                                                 FieldReader& reader) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (!value.is_object()) return reader.Fail("expected a material object, " + Got(value));
    // Everything is read into a fresh material and `out` is assigned only at the end, so a failed
    // read leaves `out` as it was.
    auto m = std::make_shared<Material>();
    for (const auto& [key, v] : value.items()) {
        reader.Enter(key);
        if (key == "name") {
            if (!FieldCodec<std::string>::Read(v, m->name, reader)) return false;
        } else if (key == "floats" || key == "colors" || key == "vectors") {
            if (!v.is_object()) return reader.Fail("expected an object of parameters, " + Got(v));
            // A parameter named in two groups has a single slot, so the group read last decides
            // its value.
            for (const auto& [param, pv] : v.items()) {
                reader.Enter(param);
                if (key == "floats") {
                    float f = 0;
                    if (!FieldCodec<float>::Read(pv, f, reader)) return false;
                    m->SetFloat(param, f);
                } else if (key == "colors") {
                    Color c;
                    if (!FieldCodec<Color>::Read(pv, c, reader)) return false;
                    m->SetColor(param, c);
                } else {
                    Vector3 vec;
                    if (!FieldCodec<Vector3>::Read(pv, vec, reader)) return false;
                    m->SetVector(param, vec);
                }
                reader.Leave();
            }
        } else {
            return reader.Fail("unknown material key \"" + key + "\" (name, floats, colors, vectors)");
        }
        reader.Leave();
    }
    out = std::move(m);
    return true;
}

}  // namespace engine

using engine::MaterialHolder;
using engine::UiMaterial;
REGISTER_COMPONENT(MaterialHolder, FIELD(sharedMaterial))
REGISTER_COMPONENT_DERIVED(UiMaterial, MaterialHolder)
