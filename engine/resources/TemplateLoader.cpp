// Template files. A node is a JSON object:
//
//   { "name": "Card", "tag": "Untagged", "active": true,
//     "transform": { "position": [x, y(, z)], "rotation": z or [x, y, z] (degrees), "scale": s or [x, y(, z)] },
//     "rect": { ...fields of the registered "RectTransform", and position / rotation / scale },
//     "components": [ { "type": "Image", "enabled": true, "sprite": "@Art/UI/frame", "target": "#Text/Name" } ],
//     "children": [ node, ... ] }
//
// A node may start from another template: "base": "@Prefabs/Card/CardBase". Its own keys then change
// the copy: name, tag, active, transform and rect keys one by one; components of a type the base has
// merge their fields into it, others are added; children are appended after the base's; and
// "overrides": { "Text/Name": { "Text": { "text": "..." }, "active": false, "name": "Title" } } changes
// the base's descendants by path. "#Child/Path" (or "#" for the root) names an object of the file,
// counted from the file's root; "@Asset/Path" names an asset.
//
// Every fault is one error "<file>: <JSON pointer>: <reason>", and only the faulty part is skipped.
#include "engine/resources/TemplateLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// Resource paths of the templates being read, outermost first; a base among them is a cycle.
std::vector<std::string>& Reading() {
    // One stack serves nested reads: CopyBase loads a base while the file that names it is still
    // being compiled, so each level has to see the paths above it.
    static std::vector<std::string> stack;
    return stack;
}

// Keeps at most one setting per field. A later value replaces the earlier one in place, scope
// included, which is how a file's own value wins over one copied from its base.
void PutSetting(std::vector<FieldSetting>& into, FieldSetting setting) {
    for (FieldSetting& s : into)
        if (s.binding == setting.binding) {
            s = std::move(setting);
            return;
        }
    into.push_back(std::move(setting));
}

// The key is escaped because a slash separates the tokens of a JSON pointer: the override key
// "Text/Name" has to stay one token, written "Text~1Name".
std::string Child(const std::string& pointer, std::string_view key) {
    return pointer + "/" + EscapePointerToken(key);
}

}  // namespace

// Turns one parsed document into the pre-order node list of one Template, in two passes: nodes and
// field values first, links last. Nodes are passed around by index, because compiling a child or
// copying a base grows the vector and would leave a reference to a node dangling.
class TemplateCompiler {
public:
    explicit TemplateCompiler(Template& tpl) : tpl_(tpl), nodes_(tpl.nodes_) {}

    // Links wait until every node exists, since a field may name an object that comes later in the
    // file.
    void Compile(const Json& doc) {
        CompileNode(doc, "", -1);
        ResolveLinks();
    }

private:
    void Error(const std::string& pointer, std::string_view reason) {
        if (pointer.empty()) Debug::LogError("{0}: {1}", tpl_.file, reason);
        else Debug::LogError("{0}: {1}: {2}", tpl_.file, pointer, reason);
    }
    // Reports and yields false, so that CopyBase can fail in a single return statement.
    bool Fault(const std::string& pointer, std::string_view reason) {
        Error(pointer, reason);
        return false;
    }

    // Appends the node (or the copy of its base), then recurses into its children, which gives the
    // parent-first order that Build and FindNode rely on. A node that is not an object adds
    // nothing, and its siblings are still read.
    void CompileNode(const Json& j, const std::string& at, int parent) {
        if (!j.is_object()) return Error(at, "a node is a JSON object, " + Got(j));
        // Taken before anything is appended, so it is the position of this node in both cases: the
        // fresh node, or the root of the copied base.
        const int index = static_cast<int>(nodes_.size());
        const auto base = j.find("base");
        // With an unusable base the node starts out plain, and its other keys are still read.
        const bool based = base != j.end() && CopyBase(*base, Child(at, "base"), parent);
        if (!based) nodes_.emplace_back().parent = parent;
        // Done before the keys are read, so a "name" key still wins. It also replaces the name a
        // base's root brought along; a based node further down keeps that name unless it writes
        // its own.
        if (parent < 0) nodes_[index].name = tpl_.name;  // a file's root is named after the file
        // Only components that came with the base can be merged into; those the list itself adds
        // lie beyond this count.
        const size_t inherited = nodes_[index].components.size();

        for (auto& [key, value] : j.items()) {
            const std::string here = Child(at, key);
            if (key == "base" || key == "children" || key == "overrides") continue;
            if (key == "components") ReadComponentList(value, here, index, inherited);
            else if (!ReadCommonKey(key, value, here, index)) Error(here, "unknown key \"" + key + "\"");
        }
        // Overrides come before the file's own children are appended, so their paths can only
        // match nodes that came from the base.
        if (auto it = j.find("overrides"); it != j.end()) {
            // When a base was written but could not be used, the overrides are dropped without a
            // second error, as CopyBase has already reported one.
            if (based) ReadOverrides(*it, Child(at, "overrides"), index);
            else if (base == j.end()) Error(Child(at, "overrides"), "overrides need a base");
        }
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) return Error(Child(at, "children"), "expected a list of nodes, " + Got(*it));
            for (size_t i = 0; i < it->size(); ++i)
                CompileNode((*it)[i], Child(at, "children") + "/" + std::to_string(i), index);
        }
    }

    // The keys a node and an override share. False: not one of them.
    bool ReadCommonKey(const std::string& key, const Json& value, const std::string& at, int index) {
        TemplateNode& node = nodes_[size_t(index)];
        if (key == "name" || key == "tag") {
            if (!value.is_string() || value.get_ref<const std::string&>().empty())
                Error(at, "expected a non-empty string, " + Got(value));
            else (key == "name" ? node.name : node.tag) = value.get<std::string>();
        } else if (key == "active") {
            if (!value.is_boolean()) Error(at, "expected true or false, " + Got(value));
            else node.active = value.get<bool>();
        } else if (key == "transform") {
            if (!value.is_object()) {
                Error(at, "expected an object, " + Got(value));
                // True means the key was recognised, even though its value was bad; false would
                // make the caller report an unknown key as well.
                return true;
            }
            for (auto& [k, v] : value.items())
                if (!ReadTransformKey(k, v, Child(at, k), node)) Error(Child(at, k), "unknown transform key \"" + k + "\"");
        } else if (key == "rect") {
            ReadRect(value, at, index);
        } else {
            return false;
        }
        return true;
    }

    // A bad value is reported here and leaves the node as it was; false is kept for a key that is
    // not one of the three.
    bool ReadTransformKey(const std::string& key, const Json& value, const std::string& at, TemplateNode& node) {
        FieldReader reader;
        reader.Start(at);
        if (key == "position") {
            Vector3 p;
            if (FieldCodec<Vector3>::Read(value, p, reader)) node.position = p;
            else Error(at, reader.reason);
        } else if (key == "rotation") {
            Vector3 euler;
            // A plain number turns about z: 90 is read as z = 90 with x and y untouched.
            if (value.is_number()) euler.z = value.get<float>();  // the usual 2D turn
            else if (!FieldCodec<Vector3>::Read(value, euler, reader)) {
                Error(at, reader.reason);
                return true;
            }
            node.rotation = Quaternion::Euler(euler);
        } else if (key == "scale") {
            Vector3 s = Vector3::one();
            // One number scales all three axes, so 2 gives (2, 2, 2), while the list [2, 3] ends
            // as (2, 3, 1).
            if (value.is_number()) s = s * value.get<float>();
            else if (!FieldCodec<Vector3>::Read(value, s, reader)) {
                Error(at, reader.reason);
                return true;
            }
            if (value.is_array() && value.size() == 2) s.z = 1;  // a flat scale leaves depth alone
            node.scale = s;
        } else {
            return false;
        }
        return true;
    }

    void ReadRect(const Json& value, const std::string& at, int index) {
        // Make casts what this type creates to Transform, so the type must have a factory and be a
        // Transform.
        const ComponentType* type = ComponentRegistry::Find("RectTransform");
        if (!type || !type->create || !type->Is<Transform>())
            return Error(at, "\"rect\" needs the RectTransform component, which is not registered");
        if (!value.is_object()) return Error(at, "expected an object, " + Got(value));
        // Set before the fields are read, so an empty "rect" object is enough to ask for a layout
        // rectangle. Fields inherited from a base stay and are replaced one by one.
        nodes_[size_t(index)].rectType = type;
        for (auto& [key, v] : value.items()) {
            const std::string here = Child(at, key);
            // Registered fields are tried first; position, rotation and scale are taken as
            // transform keys only when the type has no field of that name.
            if (const FieldBinding* field = type->FindField(key)) {
                if (auto s = ReadField(*field, v, here)) PutSetting(nodes_[size_t(index)].rectFields, std::move(*s));
            } else if (!ReadTransformKey(key, v, here, nodes_[size_t(index)])) {
                Error(here, "unknown field \"" + key + "\" of RectTransform");
            }
        }
    }

    // "components": [...]. A type that came with the base merges into the inherited component.
    void ReadComponentList(const Json& list, const std::string& at, int index, size_t inherited) {
        if (!list.is_array()) return Error(at, "expected a list of components, " + Got(list));
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string here = at + "/" + std::to_string(i);
            const Json& entry = list[i];
            if (!entry.is_object()) {
                Error(here, "a component is an object with a \"type\", " + Got(entry));
                continue;
            }
            auto type = entry.find("type");
            if (type == entry.end() || !type->is_string()) {
                Error(Child(here, "type"), "a component needs a \"type\" string");
                continue;
            }
            // Two pointers go along, so a fault in the type is reported at its "type" key and the
            // others below the entry itself.
            ReadComponent(type->get<std::string>(), entry, true, here, Child(here, "type"), index, inherited);
        }
    }

    // "overrides": {"Child/Path": {"Text": {fields}, "active": false, ...}}
    void ReadOverrides(const Json& overrides, const std::string& at, int index) {
        if (!overrides.is_object()) return Error(at, "expected an object of child paths, " + Got(overrides));
        for (auto& [path, change] : overrides.items()) {
            const std::string here = Child(at, path);
            // The path counts from the node that has the base, not from the file's root. An empty
            // path would find that node itself and is refused: its own keys are written on it
            // directly.
            const int target = tpl_.FindNode(path, index);
            if (target < 0 || target == index) {
                Error(here, "no child \"" + path + "\" in the base");
                continue;
            }
            if (!change.is_object()) {
                Error(here, "expected an object, " + Got(change));
                continue;
            }
            for (auto& [key, value] : change.items()) {
                const std::string inner = Child(here, key);
                // Shared keys such as "name" and "rect" are tried first; whatever is left is taken
                // as a component type.
                if (ReadCommonKey(key, value, inner, target)) continue;
                if (!value.is_object()) {
                    Error(inner, "expected the fields of component " + key + ", " + Got(value));
                    continue;
                }
                // Every component the target has by now may be merged into, and a "type" key in
                // here is read as an ordinary field.
                ReadComponent(key, value, false, inner, inner, target, nodes_[size_t(target)].components.size());
            }
        }
    }

    // One component's type and fields, merged into the first of the node's first `mergeable`
    // components of that type, or added.
    void ReadComponent(const std::string& typeName, const Json& fields, bool hasTypeKey, const std::string& at,
                       const std::string& typeAt, int index, size_t mergeable) {
        const ComponentType* type = ComponentRegistry::Find(typeName);
        if (!type) return Error(typeAt, "unknown component type \"" + typeName + "\"");
        if (!type->create) return Error(typeAt, typeName + " is abstract");
        // Configure adds these components to an object that already has its transform, so a
        // transform cannot be one of them.
        if (type->Is<Transform>()) return Error(typeAt, typeName + " is a transform; use \"transform\" or \"rect\"");
        auto& components = nodes_[size_t(index)].components;
        // Say the base brought Image and Text, so mergeable is 2. "Text" stops at slot 1 and
        // merges. A type not among them stops at 2 and is added at slot 2; the same type listed
        // again also stops at 2, but the size is now 3, so it becomes a separate component at slot
        // 3.
        size_t slot = 0;
        while (slot < mergeable && components[slot].type != type) ++slot;
        if (slot == mergeable) {
            slot = components.size();
            components.push_back({type, true, {}});
        }
        for (auto& [key, value] : fields.items()) {
            const std::string here = Child(at, key);
            if (key == "type" && hasTypeKey) continue;
            if (key == "enabled") {
                // Configure casts a disabled component to Behaviour, so the flag may only be
                // cleared on types that are one.
                if (!type->Is<Behaviour>()) Error(here, typeName + " cannot be disabled");
                else if (!value.is_boolean()) Error(here, "expected true or false, " + Got(value));
                else nodes_[size_t(index)].components[slot].enabled = value.get<bool>();
                continue;
            }
            const FieldBinding* field = type->FindField(key);
            if (!field) {
                Error(here, "unknown field \"" + key + "\" of " + typeName);
                continue;
            }
            if (auto s = ReadField(*field, value, here))
                PutSetting(nodes_[size_t(index)].components[slot].fields, std::move(*s));
        }
    }

    // Reads one value and hands back nothing after reporting a fault, so the caller skips just
    // that field.
    std::optional<FieldSetting> ReadField(const FieldBinding& field, const Json& value, const std::string& at) {
        reader_.Start(at);
        // Reading may add links to the pending list; the count lets a failed read take back
        // exactly its own.
        const size_t links = reader_.pending.size();
        std::unique_ptr<FieldValue> read = field.read(value, reader_);
        if (!read) {
            reader_.pending.resize(links);  // they point into the value just dropped
            Error(reader_.pointer, reader_.reason);
            return std::nullopt;
        }
        // Passing ownership on does not move the value, so links recorded during the read still
        // point into it. Scope 0 is this file's root; CopyBase shifts it when the file serves as a
        // base.
        return FieldSetting{&field, std::shared_ptr<const FieldValue>(std::move(read)), 0};
    }

    // Appends the base's nodes under `parent`; false (after an error) when there is no usable base.
    bool CopyBase(const Json& value, const std::string& at, int parent) {
        if (!value.is_string() || value.get_ref<const std::string&>().empty())
            return Fault(at, "expected \"@Template/Path\", " + Got(value));
        std::string path = value.get<std::string>();
        // The "@" is optional: with or without it the path is the same.
        if (path.front() == '@') path.erase(0, 1);
        auto& reading = Reading();
        // Checked before the load, which would otherwise start reading the same file again. With
        // A, B being read and B naming A, the message ends "A -> B -> A".
        if (auto it = std::find(reading.begin(), reading.end(), path); it != reading.end()) {
            std::string chain;
            for (; it != reading.end(); ++it) chain += *it + " -> ";
            return Fault(at, "cycle of bases: " + chain + path);
        }
        // If the base is not cached yet, this reads and compiles it here, with a compiler of its
        // own. It arrives with its own bases already folded in and its links resolved.
        auto base = Resources::Load<Template>(path);
        if (!base || base->nodes().empty()) return Fault(at, "no template at \"@" + path + "\"");
        const int offset = static_cast<int>(nodes_.size());
        for (const TemplateNode& n : base->nodes()) {
            TemplateNode& copy = nodes_.emplace_back(n);
            // The base's root hangs under the given parent and the rest shift together: parents
            // -1, 0, 0, 1 copied at offset 5 under node 3 become 3, 5, 5, 6.
            copy.parent = n.parent < 0 ? parent : n.parent + offset;
            // The copies share their values with the base, so a link's node number inside a value
            // cannot be changed. The scope moves instead: a link to node 2 with scope 0, copied at
            // offset 5, gets scope 5, and its target now sits at 5 + 2 = 7.
            for (FieldSetting& s : copy.rectFields) s.scope += offset;
            for (ComponentEntry& c : copy.components)
                for (FieldSetting& s : c.fields) s.scope += offset;
        }
        return true;
    }

    // Links name nodes of the finished tree, counted from this file's root.
    void ResolveLinks() {
        // Names are matched as they stand at the end, after overrides have renamed nodes. A link
        // that fails is reported and its node is left unset here.
        for (FieldReader::PendingLink& link : reader_.pending) {
            const std::string path = link.path == "." ? "" : link.path;
            const int node = tpl_.FindNode(path, 0);
            if (node < 0) {
                Error(link.pointer, "no object at \"#" + link.path + "\"");
                continue;
            }
            if (!Provides(nodes_[size_t(node)], link.want)) {
                Error(link.pointer, "\"#" + link.path + "\" has no " + link.want.what);
                continue;
            }
            // Stored relative to this file's root, which keeps it valid when the tree is later
            // copied into another template.
            link.out->node = node;
        }
        reader_.pending.clear();
    }

    // A link that asks for no particular type, or has transformWill set, is met by any node;
    // otherwise the rectangle type or one of the components must be accepted.
    static bool Provides(const TemplateNode& node, const LinkWant& want) {
        if (!want.accepts || want.transformWill) return true;
        if (node.rectType && want.accepts(*node.rectType)) return true;
        return std::any_of(node.components.begin(), node.components.end(),
                           [&](const ComponentEntry& c) { return want.accepts(*c.type); });
    }

    Template& tpl_;
    std::vector<TemplateNode>& nodes_;
    // One reader serves the whole file, because it collects the pending links of every node until
    // ResolveLinks.
    FieldReader reader_;
};

// Goes down one path part at a time, looking at direct children only. Among children of the same
// name the first wins and there is no going back: if the first "Text" has no "Name", "Text/Name"
// gives -1 even when a second "Text" has one.
int Template::FindNode(std::string_view path, int from) const {
    int at = from;
    while (!path.empty() && at >= 0) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        int found = -1;
        // Children come after their parent in pre-order, so the scan can start just past it.
        for (size_t i = size_t(at) + 1; i < nodes_.size() && found < 0; ++i)
            if (nodes_[i].parent == at && nodes_[i].name == part) found = static_cast<int>(i);
        at = found;
    }
    return at;
}

namespace detail {

// Null when the text is not JSON, is not an object, or the path is already being read. Faults
// inside the nodes are only logged, and the template is still returned with the rest.
std::shared_ptr<Template> ReadTemplateFile(const std::filesystem::path& file, std::string_view resourcePath,
                                           std::string displayName) {
    auto tpl = std::make_shared<Template>();
    tpl->path = std::string(resourcePath);
    // The last part of the path, "GamePanel" for "UI/GameScene/GamePanel"; CompileNode gives it to
    // the root node.
    tpl->name = std::filesystem::path(resourcePath).filename().string();
    tpl->file = std::move(displayName);

    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened leaves the text empty, which the parser rejects, so it ends in
    // the "not JSON" error below.
    text << in.rdbuf();
    Json doc;
    try {
        doc = Json::parse(text.str());
    } catch (const Json::parse_error& e) {
        // Cuts the library's "[json.exception...] " prefix, so the log shows only the reason.
        std::string why = e.what();
        if (auto bracket = why.find("] "); why.starts_with("[json.exception") && bracket != std::string::npos)
            why.erase(0, bracket + 2);
        Debug::LogError("{0}: not JSON: {1}", tpl->file, why);
        return nullptr;
    }
    if (!doc.is_object()) {
        Debug::LogError("{0}: a template is a JSON object, {1}", tpl->file, Got(doc));
        return nullptr;
    }
    auto& reading = Reading();
    if (std::find(reading.begin(), reading.end(), tpl->path) != reading.end()) return nullptr;  // reported by the base
    // Pushed before compiling, so that bases loaded on the way can find this path, and popped
    // right after; a path left behind would make a later use of this template as a base look like
    // a cycle.
    reading.push_back(tpl->path);
    TemplateCompiler(*tpl).Compile(doc);
    reading.pop_back();
    return tpl;
}

}  // namespace detail

}  // namespace engine
