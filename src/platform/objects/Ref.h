#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/objects/Object.h"

namespace platform {

namespace detail {

// The Object a pointer belongs to, when it belongs to one (an interface of a component finds its component).
template <typename U>
const Object* ObjectOf(const U* target) {
    if (target == nullptr) return nullptr;
    if constexpr (std::is_base_of_v<Object, U>)
        return static_cast<const Object*>(target);
    else if constexpr (std::is_polymorphic_v<U>)
        return dynamic_cast<const Object*>(target);
    else
        return nullptr;
}

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

}  // namespace detail

template <typename T>
class RefLock;

// A weak handle to a scene object or component: what every holder other than the object tree keeps. Reads as
// null once the target has been destroyed (even while its memory is still held until the end of the frame)
// or freed; never dangles. An interface of a component reads as null with its component. Get, `->` and `*`
// answer plain pointers for the call at hand: ownership never leaves the tree. `->` and `*` throw
// std::logic_error when the target is gone, which the guard around game code logs. Where a call may free the
// target before the caller is done with it (a teardown, the owner of a detached tree letting go), Lock()
// keeps it for a scope.
template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const std::shared_ptr<U>& target)
        : target_(target), pointer_(target.get()), object_(detail::ObjectOf(pointer_)) {}
    // The pointer is converted only while the target lives (a virtual base is found through the object).
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : target_(other.weak()),
          pointer_(other.weak().expired() ? nullptr : static_cast<T*>(other.pointer_)),
          object_(pointer_ && kMayBeObject ? other.object_ : nullptr) {}
    // A handle to an object met through a plain pointer (e.g. one that Get answered); empty when the object
    // is not, or no longer, owned.
    template <typename U>
    requires std::is_convertible_v<U*, T*> && requires(U& object) { object.weak_from_this(); }
    Ref(U* target) {
        if (!target) return;
        if (const auto owner = target->weak_from_this().lock()) {
            target_ = std::shared_ptr<T>(owner, target);
            pointer_ = target;
            object_ = detail::ObjectOf(pointer_);
        }
    }

    // The target for the duration of a call, or null once it is destroyed or gone.
    // No reference is taken: a liveness check of the control block, then the pointer kept beside it.
    T* Get() const {
        if (target_.expired()) return nullptr;
        return object_ && object_->IsDestroyed() ? nullptr : pointer_;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    // Keeps the target in memory until the lock goes out of scope; reads as null like Get.
    [[nodiscard]] RefLock<T> Lock() const { return RefLock<T>(Live()); }

    void Reset() {
        target_.reset();
        pointer_ = nullptr;
        object_ = nullptr;
    }
    const std::weak_ptr<T>& weak() const { return target_; }
    // Never given a target (unlike a handle whose target is gone).
    bool IsEmpty() const {
        return !target_.owner_before(std::weak_ptr<T>()) && !std::weak_ptr<T>().owner_before(target_);
    }

    // Same target (alive or not).
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return !target_.owner_before(other.weak()) && !other.weak().owner_before(target_);
    }
    template <typename U>
    bool operator==(const std::shared_ptr<U>& other) const {
        return !target_.owner_before(other) && !other.owner_before(target_);
    }
    // Equal to null when it reads as null.
    bool operator==(std::nullptr_t) const { return !*this; }
    // A plain pointer is compared with what the handle reads as.
    template <typename U>
    requires std::is_convertible_v<U*, const T*> || std::is_convertible_v<T*, const U*>
    bool operator==(U* other) const {
        if constexpr (std::is_convertible_v<U*, const T*>)
            return Get() == static_cast<const T*>(other);
        else
            return static_cast<const U*>(Get()) == other;
    }

  private:
    template <typename U>
    friend class Ref;

    // Whether ObjectOf can find an Object behind a T at all.
    static constexpr bool kMayBeObject = std::is_base_of_v<Object, T> || std::is_polymorphic_v<T>;

    std::shared_ptr<T> Live() const {
        auto target = target_.lock();
        if (!target || (object_ && object_->IsDestroyed())) return nullptr;
        return target;
    }
    T* Checked() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyRef(typeid(T));
        return target;
    }

    std::weak_ptr<T> target_;
    // The target and the Object behind it (found once: a cast per read otherwise); read only while
    // target_ lives.
    T* pointer_ = nullptr;
    const Object* object_ = nullptr;
};

// Ref<T>::Lock(): holds the target for one scope. Neither copied nor moved, so it cannot be kept beyond it.
template <typename T>
class RefLock {
  public:
    RefLock(const RefLock&) = delete;
    RefLock& operator=(const RefLock&) = delete;

    T* get() const { return target_.get(); }
    T* operator->() const { return target_.get(); }
    T& operator*() const { return *target_; }
    explicit operator bool() const { return target_ != nullptr; }

  private:
    friend class Ref<T>;
    explicit RefLock(std::shared_ptr<T> target) : target_(std::move(target)) {}

    std::shared_ptr<T> target_;
};

// A handle to `object`, which is owned by a std::shared_ptr (objects and components always are).
template <typename T, typename U>
Ref<T> RefTo(U& object) {
    const auto owner = object.shared_from_this();
    if constexpr (std::is_convertible_v<U*, T*>) {
        return Ref<T>(std::shared_ptr<T>(owner, static_cast<T*>(&object)));
    } else {
        auto* typed = dynamic_cast<T*>(&object);
        return typed ? Ref<T>(std::shared_ptr<T>(owner, typed)) : Ref<T>();
    }
}

}  // namespace platform
