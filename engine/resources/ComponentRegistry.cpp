/*
 * Holds the component descriptions under their class name and their C++ type. Static initialisers
 * fill it through Add; the first Find then logs the problems gathered so far, once. Base classes
 * are stored as types and looked up on demand, so a derived class may register before its base.
 */
#include "engine/resources/ComponentRegistry.h"

#include <map>
#include <unordered_map>

#include "engine/core/Debug.h"

namespace engine {

namespace {

struct Registry {
    // Owns the descriptions; byType only points at them. The transparent comparison lets a
    // string_view be looked up without building a string.
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
    // Found while static initialisers run, before the log can be relied on; written on first use.
    std::vector<std::string> problems;
    bool checked = false;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

void ReportProblemsOnce() {
    Registry& r = TheRegistry();
    if (r.checked) return;
    // Missing bases can be judged only now, because the order of static initialisers across source
    // files is not fixed.
    r.checked = true;
    for (auto& [name, type] : r.byName)
        if (type->namesBase() && !type->base())
            r.problems.push_back("component " + name + " names a base class that is not registered");
    for (const std::string& p : r.problems) Debug::LogError(p);
}

}  // namespace

const ComponentType* ComponentType::base() const {
    if (!baseType_) return nullptr;
    auto& byType = TheRegistry().byType;
    auto it = byType.find(*baseType_);
    return it == byType.end() ? nullptr : it->second;
}

const FieldBinding* ComponentType::FindField(std::string_view fieldName) const {
    // The most derived class is searched first, so its field hides a base field of the same name.
    for (const ComponentType* t = this; t; t = t->base())
        for (const FieldBinding& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    ReportProblemsOnce();
    auto& byName = TheRegistry().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    ReportProblemsOnce();
    auto& byType = TheRegistry().byType;
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

const ComponentType& ComponentRegistry::Add(std::unique_ptr<ComponentType> type) {
    Registry& r = TheRegistry();
    auto [it, fresh] = r.byName.try_emplace(type->name, nullptr);
    // The rejected description is destroyed on return and never reaches byType; the caller gets
    // the first one.
    if (!fresh) {
        r.problems.push_back("component name " + type->name + " is registered twice; the first stays");
        return *it->second;
    }
    it->second = std::move(type);
    // The argument has been moved from, so the type is read through the stored pointer.
    r.byType.emplace(it->second->type, it->second.get());
    return *it->second;
}

namespace detail {

std::string_view UnqualifiedName(std::string_view name) {
    size_t colons = name.rfind("::");
    // For "engine::Renderer" the last colons are at 6, so the view starts at 8 and gives
    // "Renderer".
    return colons == std::string_view::npos ? name : name.substr(colons + 2);
}

}  // namespace detail

}  // namespace engine
