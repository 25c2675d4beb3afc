#pragma once

#include <string>
#include <utility>

namespace core {

// An object as the identity checks see it: its address (null for none) and the text reports print for it.
struct AssertedObject {
    const void* address = nullptr;
    std::string text;

    [[nodiscard]] static AssertedObject None() { return {}; }

    template <class T>
    [[nodiscard]] static AssertedObject Of(const T* object, std::string text) {
        return AssertedObject{static_cast<const void*>(object), object ? std::move(text) : std::string()};
    }
};

}  // namespace core
