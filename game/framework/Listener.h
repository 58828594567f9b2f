#pragma once
// Listeners as the event center and the per-frame hook keep them: an identity (owner + handler, or
// owner + key), a weak hold on the owner when it is a scene object, and the call itself.
//
// An ordered list of listeners is raised from a snapshot: what a handler adds or removes while the list
// is being raised counts from the next raise. The list is copied only when it changes during a raise,
// so a raise that changes nothing costs no copy.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// Who listens and with what. Two registrations of the same method on the same owner (or the same key
// on the same owner) are equal, which is how a listener is removed: by naming it again.
class ListenerId {
public:
    template <class Owner, class Method>
    static ListenerId ForMethod(Owner* owner, Method method);
    template <class Owner>
    static ListenerId ForKey(Owner* owner, std::string_view key);

    bool operator==(const ListenerId& other) const;
    const void* owner() const { return owner_; }

    // The most-derived address, so one object seen through different bases is one owner.
    template <class Owner>
    static const void* Identity(Owner* owner);

private:
    static constexpr size_t kMethodBytes = 2 * sizeof(void*);

    const void* owner_ = nullptr;
    const std::type_info* methodType_ = nullptr;  // null for a keyed listener
    std::array<unsigned char, kMethodBytes> method_{};
    std::string key_;
};

// The owner as a listener holds it: an engine object is watched so that a destroyed owner is never
// called; any other owner (a plain manager) is trusted to outlive its listeners.
struct ListenerOwner {
    engine::Ref<engine::Object> ref;
    bool tracked = false;

    template <class Owner>
    static ListenerOwner Of(Owner* owner);
    bool Alive() const { return !tracked || ref != nullptr; }
};

template <class... Args>
struct Listener {
    ListenerId id;
    ListenerOwner owner;
    std::function<void(const Args&...)> action;
};

template <class... Args>
class ListenerList {
public:
    void Add(Listener<Args...> listener);
    // Removes the last registration equal to id; false if there was none.
    bool RemoveLast(const ListenerId& id);
    // Removes every registration of this owner; returns how many.
    size_t RemoveOwner(const void* ownerIdentity);
    // Calls the listeners as they stand now, in the order added. Listeners whose owner object has been
    // destroyed are skipped and dropped.
    void Invoke(const Args&... args);

    size_t size() const { return list_ ? list_->size() : 0; }
    bool empty() const { return size() == 0; }

private:
    using Vector = std::vector<Listener<Args...>>;
    Vector& Mutable();
    void DropDead();
    std::shared_ptr<Vector> list_;
};

// ------------------------------------------------------------------------ handler signatures

namespace listener_detail {

template <class M> struct MethodTraits;
#define TICKDECK_METHOD_TRAITS(QUALS)                              \
    template <class C, class R, class... A>                        \
    struct MethodTraits<R (C::*)(A...) QUALS> {                    \
        using Class = C;                                           \
        using Params = std::tuple<A...>;                           \
    };
TICKDECK_METHOD_TRAITS()
TICKDECK_METHOD_TRAITS(const)
TICKDECK_METHOD_TRAITS(noexcept)
TICKDECK_METHOD_TRAITS(const noexcept)
#undef TICKDECK_METHOD_TRAITS

// "No payload" is void; a one-argument handler's payload is its parameter without const and reference.
template <class Params> struct PayloadOf {
    static_assert(std::tuple_size_v<Params> <= 1, "a listener takes no argument or exactly one");
};
template <> struct PayloadOf<std::tuple<>> { using type = void; };
template <class A> struct PayloadOf<std::tuple<A>> { using type = std::remove_cvref_t<A>; };

template <class Method>
using MethodPayload = typename PayloadOf<typename MethodTraits<Method>::Params>::type;

template <class Fn, class = void> struct CallablePayload {
    static_assert(sizeof(Fn) == 0, "cannot tell the payload of this callable; name it: AddEventListener<T>(...)");
};
template <class Fn>
struct CallablePayload<Fn, std::void_t<decltype(&Fn::operator())>> {
    using type = MethodPayload<decltype(&Fn::operator())>;
};

// What a call site left for the compiler to work out.
struct Deduced {};

template <class Explicit, class Found>
using Choose = std::conditional_t<std::is_same_v<Explicit, Deduced>, Found, Explicit>;

template <class Fn>
using FnPayload = std::conditional_t<std::is_invocable_v<Fn&>, std::type_identity<void>,
                                     CallablePayload<std::remove_cvref_t<Fn>>>;

}  // namespace listener_detail

// ------------------------------------------------------------------------ definitions

template <class Owner>
const void* ListenerId::Identity(Owner* owner) {
    if constexpr (std::is_polymorphic_v<Owner>) return owner ? dynamic_cast<const void*>(owner) : nullptr;
    else return static_cast<const void*>(owner);
}

template <class Owner, class Method>
ListenerId ListenerId::ForMethod(Owner* owner, Method method) {
    static_assert(std::is_member_function_pointer_v<Method>);
    static_assert(sizeof(Method) <= kMethodBytes, "unexpected member pointer size");
    ListenerId id;
    id.owner_ = Identity(owner);
    id.methodType_ = &typeid(Method);
    std::memcpy(id.method_.data(), &method, sizeof(Method));
    return id;
}

template <class Owner>
ListenerId ListenerId::ForKey(Owner* owner, std::string_view key) {
    ListenerId id;
    id.owner_ = Identity(owner);
    id.key_ = std::string(key);
    return id;
}

template <class Owner>
ListenerOwner ListenerOwner::Of(Owner* owner) {
    using Plain = std::remove_const_t<Owner>;
    Plain* p = const_cast<Plain*>(owner);
    engine::Object* obj = nullptr;
    if constexpr (std::is_base_of_v<engine::Object, Plain>) obj = p;
    else if constexpr (std::is_polymorphic_v<Plain>) obj = dynamic_cast<engine::Object*>(p);
    ListenerOwner out;
    out.ref = engine::Ref<engine::Object>(obj);
    out.tracked = obj != nullptr;
    return out;
}

template <class... Args>
typename ListenerList<Args...>::Vector& ListenerList<Args...>::Mutable() {
    if (!list_) list_ = std::make_shared<Vector>();
    // Someone is raising from the current list: leave it to them and change a copy.
    else if (list_.use_count() > 1) list_ = std::make_shared<Vector>(*list_);
    return *list_;
}

template <class... Args>
void ListenerList<Args...>::Add(Listener<Args...> listener) {
    Mutable().push_back(std::move(listener));
}

template <class... Args>
bool ListenerList<Args...>::RemoveLast(const ListenerId& id) {
    if (!list_) return false;
    for (size_t i = list_->size(); i-- > 0;) {
        const auto& l = (*list_)[i];
        // A dead owner's entry may share an address with a newer object; it is nobody's to remove.
        if (l.owner.Alive() && l.id == id) {
            Vector& v = Mutable();
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

template <class... Args>
size_t ListenerList<Args...>::RemoveOwner(const void* ownerIdentity) {
    if (!list_) return 0;
    size_t n = 0;
    for (const auto& l : *list_)
        if (l.id.owner() == ownerIdentity) ++n;
    if (n) std::erase_if(Mutable(), [&](const Listener<Args...>& l) { return l.id.owner() == ownerIdentity; });
    return n;
}

template <class... Args>
void ListenerList<Args...>::DropDead() {
    bool any = false;
    for (const auto& l : *list_)
        if (!l.owner.Alive()) any = true;
    if (any) std::erase_if(Mutable(), [](const Listener<Args...>& l) { return !l.owner.Alive(); });
}

template <class... Args>
void ListenerList<Args...>::Invoke(const Args&... args) {
    if (!list_ || list_->empty()) return;
    DropDead();
    // The snapshot keeps the list alive even if a handler clears the record that holds this list;
    // nothing below touches `this`.
    std::shared_ptr<Vector> snapshot = list_;
    for (const auto& l : *snapshot)
        if (l.owner.Alive()) l.action(args...);
}
