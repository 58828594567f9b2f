#pragma once
// The event center: listeners registered under an event name, called in the order added whenever the
// name is raised. A name carries no payload or one payload of a kind fixed by its first registration.
//
// A listener is an owner and a handler. The usual one is a member function of the owner:
//
//   EventCenterMgr::GetInstance().AddEventListener("回合加一", this, &BuffBase::HandleRoundEffect);
//   EventCenterMgr::GetInstance().AddEventListener("PlayerUseCard", this, &Player::HandleCardEffect);
//   ...
//   EventCenterMgr::GetInstance().RemoveEventListener("回合加一", this, &BuffBase::HandleRoundEffect);
//
// The payload kind is read off the handler's parameter (BaseCard* for HandleCardEffect). A listener
// that is not a member function (card effects hook into a combatant) is a callable with an owner and
// a key; the same owner and key remove it, also from inside itself:
//
//   center.AddEventListener("回合加一", player, "B_031", [player] { ...;
//       EventCenterMgr::GetInstance().RemoveEventListener("回合加一", player, "B_031"); });
//   center.AddEventListener<int>("Message3_4", this, "show", [](int n) { ... });
//   center.RemoveEventListener<int>("Message3_4", this, "show");
//
// Raising names the payload kind, so a derived card still travels as a BaseCard*:
//
//   center.EventTrigger("结算buff");
//   center.EventTrigger<BaseCard*>("PlayerUseCard", this);
//
// An owner that is an engine object is watched: once it has been destroyed its listeners are skipped
// and dropped. Any other owner (a plain manager) must outlive its listeners, as managers do.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "game/framework/BaseManager.h"
#include "game/framework/Listener.h"

class BaseCard;

// The common base of listener records, so records of every payload kind share one map.
class FatherEventInfo {
public:
    virtual ~FatherEventInfo() = default;
    virtual const std::type_info& Kind() const = 0;
    virtual std::string KindName() const = 0;
    virtual size_t Count() const = 0;
    virtual size_t RemoveOwner(const void* ownerIdentity) = 0;
};

// A readable name of a payload kind, for messages ("none", "BaseCard*", "std::string", ...).
template <class T>
std::string PayloadKindName();

namespace listener_detail {
template <class T> struct ListFor { using type = ListenerList<T>; };
template <> struct ListFor<void> { using type = ListenerList<>; };
std::string TypeName(const std::type_info& type);
}  // namespace listener_detail

// The record of one name: EventInfo<> (no payload, T = void) or EventInfo<T> (one payload of type T).
template <class T = void>
class EventInfo final : public FatherEventInfo {
public:
    using List = typename listener_detail::ListFor<T>::type;
    List actions;

    const std::type_info& Kind() const override { return typeid(T); }
    std::string KindName() const override { return PayloadKindName<T>(); }
    size_t Count() const override { return actions.size(); }
    size_t RemoveOwner(const void* ownerIdentity) override { return actions.RemoveOwner(ownerIdentity); }
};

class EventCenterMgr : public BaseManager<EventCenterMgr> {
    friend class BaseManager<EventCenterMgr>;

public:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Changed only through the center, which keeps a pointer to the record it found last.
    std::unordered_map<std::string, std::unique_ptr<FatherEventInfo>, NameHash, std::equal_to<>> eventDic;

    // --- a member function of the owner ---
    template <class T = listener_detail::Deduced, class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void AddEventListener(std::string_view name, Owner* owner, Method handler);
    template <class T = listener_detail::Deduced, class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void RemoveEventListener(std::string_view name, Owner* owner, Method handler);

    // --- a callable with an owner and a key ---
    template <class T = listener_detail::Deduced, class Owner, class Fn>
    void AddEventListener(std::string_view name, Owner* owner, std::string_view key, Fn&& handler);
    template <class T = void, class Owner>
    void RemoveEventListener(std::string_view name, Owner* owner, std::string_view key);

    // Every registration of this owner under every name (a combatant's OnDestroy, say).
    template <class Owner>
    void RemoveEventListeners(Owner* owner);

    void EventTrigger(std::string_view name);
    template <class T>
    void EventTrigger(std::string_view name, std::type_identity_t<T> info);

    void Clear() {
        eventDic.clear();
        lastFound_ = {};
    }

    // How many registrations the name holds now (0 for an unknown name).
    size_t ListenerCount(std::string_view name) const;

private:
    EventCenterMgr() = default;

    // The record for name if it is of kind T; a record of another kind is reported and yields null.
    // An absent name yields null unless create is set.
    template <class T>
    EventInfo<T>* Record(std::string_view name, std::string_view operation, bool create);
    // The record of a name other than the last one looked up, kept as the last one when found; one
    // made now (of kind T, when absent and create is set) is found by the next look-up; else null.
    template <class T>
    FatherEventInfo* Lookup(std::string_view name, bool create);
    // The record of the name looked up last, by its key in eventDic: names are raised in runs (every
    // buff row raises its refresh each fixed step), and comparing a name costs less than hashing it.
    struct LastFound {
        const std::string* name = nullptr;
        FatherEventInfo* record = nullptr;
    };
    LastFound lastFound_;

    static void ReportKindMismatch(std::string_view name, const FatherEventInfo& record,
                                   std::string_view operation, const std::string& usedKind);

    template <class T, class Owner, class Method>
    static auto MethodCall(Owner* owner, Method handler);
};

// ------------------------------------------------------------------------ definitions

template <class T>
std::string PayloadKindName() {
    if constexpr (std::is_void_v<T>) return "none";
    else if constexpr (std::is_same_v<T, std::string>) return "std::string";
    else if constexpr (std::is_same_v<T, std::map<std::string, int>>) return "std::map<std::string, int>";
    else if constexpr (std::is_same_v<T, std::pair<std::string, int>>) return "std::pair<std::string, int>";
    else return listener_detail::TypeName(typeid(T));
}

template <class T>
inline EventInfo<T>* EventCenterMgr::Record(std::string_view name, std::string_view operation, bool create) {
    FatherEventInfo* found = lastFound_.record;
    if (!found || *lastFound_.name != name) {
        found = Lookup<T>(name, create);
        if (!found) return nullptr;
    }
    if (found->Kind() != typeid(T)) {
        ReportKindMismatch(name, *found, operation, PayloadKindName<T>());
        return nullptr;
    }
    return static_cast<EventInfo<T>*>(found);
}

template <class T>
FatherEventInfo* EventCenterMgr::Lookup(std::string_view name, bool create) {
    auto it = eventDic.find(name);
    if (it == eventDic.end()) {
        if (!create) return nullptr;
        auto record = std::make_unique<EventInfo<T>>();
        EventInfo<T>* raw = record.get();
        eventDic.emplace(std::string(name), std::move(record));
        return raw;
    }
    lastFound_ = {&it->first, it->second.get()};
    return it->second.get();
}

template <class T, class Owner, class Method>
auto EventCenterMgr::MethodCall(Owner* owner, Method handler) {
    using Class = typename listener_detail::MethodTraits<Method>::Class;
    static_assert(std::is_convertible_v<Owner*, Class*>, "the handler must be a method of the owner");
    Class* target = owner;
    if constexpr (std::is_void_v<T>) {
        static_assert(std::is_invocable_v<Method, Class*>, "a handler of a name without payload takes no argument");
        return [target, handler] { (target->*handler)(); };
    } else {
        static_assert(std::is_invocable_v<Method, Class*, const T&>, "the handler must take the payload by value or const reference");
        return [target, handler](const T& info) { (target->*handler)(info); };
    }
}

template <class T, class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
void EventCenterMgr::AddEventListener(std::string_view name, Owner* owner, Method handler) {
    using Payload = listener_detail::Choose<T, listener_detail::MethodPayload<Method>>;
    auto action = MethodCall<Payload>(owner, handler);
    if (auto* record = Record<Payload>(name, "添加监听", true))
        record->actions.Add({ListenerId::ForMethod(owner, handler), ListenerOwner::Of(owner), std::move(action)});
}

template <class T, class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
void EventCenterMgr::RemoveEventListener(std::string_view name, Owner* owner, Method handler) {
    using Payload = listener_detail::Choose<T, listener_detail::MethodPayload<Method>>;
    if (auto* record = Record<Payload>(name, "移除监听", false))
        record->actions.RemoveLast(ListenerId::ForMethod(owner, handler));
}

template <class T, class Owner, class Fn>
void EventCenterMgr::AddEventListener(std::string_view name, Owner* owner, std::string_view key, Fn&& handler) {
    using Payload = listener_detail::Choose<T, typename listener_detail::FnPayload<Fn>::type>;
    if constexpr (std::is_void_v<Payload>)
        static_assert(std::is_invocable_v<Fn&>, "a handler of a name without payload takes no argument");
    else
        static_assert(std::is_invocable_v<Fn&, const Payload&>, "the handler must accept the payload");
    if (auto* record = Record<Payload>(name, "添加监听", true))
        record->actions.Add({ListenerId::ForKey(owner, key), ListenerOwner::Of(owner), std::forward<Fn>(handler)});
}

template <class T, class Owner>
void EventCenterMgr::RemoveEventListener(std::string_view name, Owner* owner, std::string_view key) {
    if (auto* record = Record<T>(name, "移除监听", false)) record->actions.RemoveLast(ListenerId::ForKey(owner, key));
}

template <class Owner>
void EventCenterMgr::RemoveEventListeners(Owner* owner) {
    const void* identity = ListenerId::Identity(owner);
    for (auto& [name, record] : eventDic) record->RemoveOwner(identity);
}

template <class T>
void EventCenterMgr::EventTrigger(std::string_view name, std::type_identity_t<T> info) {
    // `info` is this raise's own copy: a handler that changes the sender's value (a discard count
    // map, say) cannot pull the payload out from under the handlers after it.
    if (auto* record = Record<T>(name, "触发", false)) record->actions.Invoke(info);
}
