#pragma once
// What templates know of a component class: its name, how to make one, and its bound fields.
// A field is read from JSON once, when its template loads, into a FieldValue that is applied to every
// copy; only "#Child/Path" links wait for the copy's objects.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Component;
class GameObject;
class ComponentType;
using Json = nlohmann::ordered_json;

// The objects of one template copy, in template order, seen from the template that declared a value.
struct BuildContext {
    std::span<GameObject* const> objects;
    int scope = 0;  // index of the declaring template's root among objects
    GameObject* Object(int node) const { return node < 0 ? nullptr : objects[size_t(scope + node)]; }
};

class FieldValue {
public:
    virtual ~FieldValue() = default;
    virtual void Apply(Component& target, const BuildContext& context) const = 0;
};

// A "#Child/Path" link: the node it names, counted from the declaring template's root.
struct NodeLink {
    int node = -1;  // -1: null
};

// What a link needs to find on its object.
struct LinkWant {
    std::string what;                                   // for messages: "Image"
    bool (*accepts)(const ComponentType&) = nullptr;    // null: the object itself will do
    bool transformWill = false;                         // every object's Transform satisfies it
};

// Load-time context of one field: where it stands and how to ask for links.
class FieldReader {
public:
    std::string pointer;  // JSON pointer of the value being read
    std::string reason;   // why the last read failed

    // Starts on a new field.
    void Start(std::string at) {
        pointer = std::move(at);
        reason.clear();
        marks_.clear();
    }
    bool Fail(std::string why) {
        reason = std::move(why);
        return false;
    }
    // Reads null or "#Child/Path" into `out`, which must stay where it is until the template has
    // loaded: the node is filled in once the whole tree exists.
    bool Link(const Json& value, NodeLink& out, LinkWant want);

    // Element pointers for lists and objects: Enter("3") ... Leave().
    void Enter(std::string_view token);
    void Leave();

    struct PendingLink {
        std::string path;  // after the '#'
        NodeLink* out;
        LinkWant want;
        std::string pointer;
    };
    std::vector<PendingLink> pending;

private:
    std::vector<size_t> marks_;
};

struct FieldBinding {
    std::string name;
    std::unique_ptr<FieldValue> (*read)(const Json& value, FieldReader& reader);
};

class ComponentType {
public:
    ComponentType(std::string name, std::type_index type, std::optional<std::type_index> base)
        : name(std::move(name)), type(type), baseType_(base) {}

    const std::string name;
    const std::type_index type;
    std::unique_ptr<Component> (*create)() = nullptr;  // null for abstract classes
    // Throws a null pointer of the class, so Is<U>() can ask the language whether it is a U.
    void (*throwNull)() = nullptr;
    std::vector<FieldBinding> fields;  // its own; a derived type also answers for its base's

    bool namesBase() const { return baseType_.has_value(); }
    const ComponentType* base() const;  // null until the base class is registered
    const FieldBinding* FindField(std::string_view fieldName) const;

    // A class never changes what it is, and a throw is dear, so each U is asked once per class.
    template <class U> bool Is() const {
        static const char asked = 0;  // one address per U
        for (const auto& [u, is] : isAnswers_)
            if (u == &asked) return is;
        bool is = false;
        try {
            throwNull();
        } catch (U*) {
            is = true;
        } catch (...) {
        }
        isAnswers_.emplace_back(&asked, is);
        return is;
    }

private:
    std::optional<std::type_index> baseType_;
    mutable std::vector<std::pair<const void*, bool>> isAnswers_;  // Is<U>()'s, by U
};

// RFC 6901: "~" and "/" in a key are written "~0" and "~1".
std::string EscapePointerToken(std::string_view token);

}  // namespace engine
