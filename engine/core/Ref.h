/*
 * Pairs a typed pointer with the target's counted life record. The target's destructor clears the
 * record's object, and get() checks that before handing out the pointer, so holders need no notice
 * of the destruction. Copies add a hold, moves pass it on, and the record is recycled after the
 * last Drop.
 */
#pragma once
// A reference to a scene object or component that reads as null once its target is destroyed.
#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // A target that is not an Object has no record, so the reference becomes null as a whole.
    Ref(T* target) : life_(target ? LifeOf(target) : nullptr), ptr_(life_ ? target : nullptr) {
        if (life_) life_->Hold();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.life_), ptr_(other.ptr_) {
        if (life_) life_->Hold();
    }
    Ref(const Ref& other) : life_(other.life_), ptr_(other.ptr_) {
        if (life_) life_->Hold();
    }
    Ref(Ref&& other) noexcept : life_(other.life_), ptr_(other.ptr_) {
        other.life_ = nullptr;
        other.ptr_ = nullptr;
    }
    Ref& operator=(const Ref& other) {
        if (other.life_) other.life_->Hold();  // first: the two may share a record
        if (life_) life_->Drop();
        life_ = other.life_;
        ptr_ = other.ptr_;
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        // Without this test a self-move would drop its own hold and end up null.
        if (this != &other) {
            if (life_) life_->Drop();
            life_ = other.life_;
            ptr_ = other.ptr_;
            other.life_ = nullptr;
            other.ptr_ = nullptr;
        }
        return *this;
    }
    ~Ref() {
        if (life_) life_->Drop();
    }

    T* get() const { return life_ && life_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    // Unchecked: the caller must know that the target is alive.
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Comparison goes through get(), so a reference to a destroyed target equals null, and two
    // such references equal one another.
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    template <class U>
    bool operator==(const Ref<U>& o) const { return get() == o.get(); }
    void reset() {
        if (life_) life_->Drop();
        life_ = nullptr;
        ptr_ = nullptr;
    }

    // A checked cast: null when the target is gone or is not a U.
    template <class U>
    Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(get())); }

private:
    template <class U> friend class Ref;
    // A T not derived from Object, such as an interface, is cast across at run time and so must be
    // polymorphic.
    static detail::Life* LifeOf(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(target)->life_;
        } else {
            auto* obj = dynamic_cast<const Object*>(target);
            return obj ? obj->life_ : nullptr;
        }
    }
    detail::Life* life_ = nullptr;
    T* ptr_ = nullptr;
};

}  // namespace engine
