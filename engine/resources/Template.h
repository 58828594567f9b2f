#pragma once
// A template: a tree of object descriptions read once from JSON, with component factories and field
// values already resolved, so making a copy parses nothing. Nodes are kept in pre-order; a node's
// parent comes before it. See engine/resources/TemplateLoader.cpp for the file format.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Assets.h"
#include "engine/resources/ComponentType.h"

namespace engine {

struct FieldSetting {
    const FieldBinding* binding = nullptr;
    std::shared_ptr<const FieldValue> value;
    int scope = 0;  // node index of the root of the template that wrote the value
};

struct ComponentEntry {
    const ComponentType* type = nullptr;
    bool enabled = true;
    std::vector<FieldSetting> fields;
};

struct TemplateNode {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    bool active = true;
    int parent = -1;
    std::optional<Vector3> position;  // only when written: a layout rectangle derives its own
    Quaternion rotation;
    Vector3 scale = Vector3::one();
    // A layout rectangle ("rect"): the object's Transform is replaced by this type with these fields.
    const ComponentType* rectType = nullptr;
    std::vector<FieldSetting> rectFields;
    std::vector<ComponentEntry> components;
};

class Template : public Asset {
public:
    std::string file;  // the file, relative to the asset root, as load errors name it

    const std::vector<TemplateNode>& nodes() const { return nodes_; }
    // The first node named by a slash-separated path below `from` ("" is `from` itself), or -1.
    int FindNode(std::string_view path, int from = 0) const;

private:
    friend class TemplateCompiler;
    std::vector<TemplateNode> nodes_;
};

}  // namespace engine
