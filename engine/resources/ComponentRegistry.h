#pragma once
// The registry of component classes that templates may name, with their bound fields:
//
//   REGISTER_COMPONENT(DelayPush)
//   REGISTER_COMPONENT(Mover, FIELD(speed), FIELD(target), FIELD(icon))
//   REGISTER_COMPONENT(RectTransform, PROPERTY(pivot, SetPivot))  // read and written through accessors
//   REGISTER_COMPONENT_DERIVED(Card_Normal_Atk_A_001, BaseCard, FIELD(extra))  // and BaseCard's fields
//   REGISTER_ENUM(E_Type_Card, atkCard, effectCard, propCard, Omen)
//
// Registrations run from static initialisers; names are the class names without namespaces.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/ComponentType.h"
#include "engine/resources/FieldCodec.h"

namespace engine {

class ComponentRegistry {
public:
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);

    template <class T, class... Bindings>
    static const ComponentType& Register(std::string_view name, std::optional<std::type_index> base, Bindings... bindings);

private:
    static const ComponentType& Add(std::unique_ptr<ComponentType> type);
};

namespace detail {

template <class Getter, class Setter> struct FieldSpec {
    const char* name;
    Getter get;
    Setter set;
};
template <class Getter, class Setter>
FieldSpec<Getter, Setter> MakeFieldSpec(const char* name, Getter get, Setter set) {
    return {name, get, set};
}
// A plain field: written through the reference its getter gives.
template <class Getter> struct AssignThrough {
    template <class T, class V> void operator()(T* self, V&& value) const { Getter{}(self) = std::forward<V>(value); }
};
template <class Getter> FieldSpec<Getter, AssignThrough<Getter>> MakeFieldSpec(const char* name, Getter get) {
    return {name, get, {}};
}

// A field of T read and written through captureless lambdas (its type is what the getter gives), so
// a binding needs no storage.
template <class T, class Getter, class Setter> class BoundFieldValue final : public FieldValue {
public:
    using V = std::remove_cvref_t<std::invoke_result_t<Getter, T*>>;
    typename FieldCodec<V>::Stored stored{};

    void Apply(Component& target, const BuildContext& context) const override {
        Setter{}(static_cast<T*>(&target), FieldCodec<V>::Make(stored, context));
    }
};

template <class T, class Getter, class Setter>
std::unique_ptr<FieldValue> ReadBoundField(const Json& value, FieldReader& reader) {
    auto field = std::make_unique<BoundFieldValue<T, Getter, Setter>>();
    using V = typename BoundFieldValue<T, Getter, Setter>::V;
    if (!FieldCodec<V>::Read(value, field->stored, reader)) return nullptr;
    return field;
}

std::string_view UnqualifiedName(std::string_view name);

}  // namespace detail

template <class T, class... Bindings>
const ComponentType& ComponentRegistry::Register(std::string_view name, std::optional<std::type_index> base,
                                                 Bindings... bindings) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
    auto type = std::make_unique<ComponentType>(std::string(detail::UnqualifiedName(name)), std::type_index(typeid(T)), base);
    if constexpr (!std::is_abstract_v<T>)
        type->create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    type->throwNull = [] { throw static_cast<T*>(nullptr); };
    (type->fields.push_back({bindings.name, &detail::ReadBoundField<T, decltype(bindings.get), decltype(bindings.set)>}), ...);
    return Add(std::move(type));
}

}  // namespace engine

#define TICKDECK_CONCAT2(a, b) a##b
#define TICKDECK_CONCAT(a, b) TICKDECK_CONCAT2(a, b)

#define FIELD(member) ::engine::detail::MakeFieldSpec(#member, [](auto* self) -> auto& { return self->member; })
// A field behind an accessor pair: member() reads it, setter(value) writes it.
#define PROPERTY(member, setter)                                                                 \
    ::engine::detail::MakeFieldSpec(                                                             \
        #member, [](auto* self) { return self->member(); },                                      \
        [](auto* self, auto&& value) { self->setter(std::forward<decltype(value)>(value)); })

#define REGISTER_COMPONENT(T, ...)                                                              \
    [[maybe_unused]] static const ::engine::ComponentType& TICKDECK_CONCAT(tickdeckComponent_, __LINE__) = \
        ::engine::ComponentRegistry::Register<T>(#T, std::nullopt __VA_OPT__(, ) __VA_ARGS__);

#define REGISTER_COMPONENT_DERIVED(T, Base, ...)                                                \
    static_assert(std::is_base_of_v<Base, T>, #T " does not derive from " #Base);                \
    [[maybe_unused]] static const ::engine::ComponentType& TICKDECK_CONCAT(tickdeckComponent_, __LINE__) = \
        ::engine::ComponentRegistry::Register<T>(#T, std::type_index(typeid(Base)) __VA_OPT__(, ) __VA_ARGS__);

// `using enum` lets the value names stand unqualified, for scoped and plain enums alike.
#define REGISTER_ENUM(E, ...)                                                                   \
    [[maybe_unused]] static const bool TICKDECK_CONCAT(tickdeckEnum_, __LINE__) =               \
        ::engine::RegisterEnum<E>(#E, #__VA_ARGS__, [] {                                         \
            using enum E;                                                                        \
            return std::vector<E>{__VA_ARGS__};                                        \
        }());
