#pragma once

#include <memory>
#include <type_traits>

namespace platform {

// A weak handle to a scene object or component. Reads as null once the target has been destroyed
// (even while something else still holds it) or freed; never dangles.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const std::shared_ptr<U>& target) : target_(target) {}
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : target_(other.weak()) {}

    std::shared_ptr<T> Get() const {
        auto target = target_.lock();
        if constexpr (requires { target->IsDestroyed(); }) {
            if (target && target->IsDestroyed()) return nullptr;
        }
        return target;
    }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { target_.reset(); }
    const std::weak_ptr<T>& weak() const { return target_; }
    // Same target (alive or not).
    bool operator==(const Ref& other) const {
        return !target_.owner_before(other.target_) && !other.target_.owner_before(target_);
    }

private:
    std::weak_ptr<T> target_;
};

}  // namespace platform
