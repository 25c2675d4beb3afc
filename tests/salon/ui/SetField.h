#pragma once

// Sets an authored member of a component as its scene file would, by the key its Describe gives it.

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace uitest {

template <class T>
class FieldSetter {
  public:
    FieldSetter(std::string_view key, T value) : key_(key), value_(std::move(value)) {}

    template <class F>
    void operator()(const char* key, F& member) {
        if constexpr (std::is_assignable_v<F&, const T&>) {
            if (key_ == key) {
                member = value_;
                found = true;
            }
        }
    }
    template <class F, class... M>
    void Custom(const char*, F&&, M&...) {}
    template <class... M>
    void Internal(M&...) {}

    bool found = false;

  private:
    std::string_view key_;
    T value_;
};

// Throws when the component describes no member of that key that takes the value.
template <class C, class T>
void SetField(C& component, std::string_view key, T value) {
    FieldSetter<T> setter(key, std::move(value));
    component.Describe(setter);
    if (!setter.found) throw std::logic_error("no authored member " + std::string(key) + " takes that value");
}

}  // namespace uitest
