#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/objects/Component.h"

namespace platform {

// Resolves a reference of a scene file to an object or a component of the same file.
// Reference forms: {"ref": "<id>"} (the object or component with that "id"), {"path": "Root/Child"} (an
// object by its name path from a root of the file); null is an empty reference. An unknown or malformed
// reference logs a warning and answers null.
class ReferenceResolver {
public:
    using Json = nlohmann::ordered_json;
    virtual ~ReferenceResolver() = default;

    virtual std::shared_ptr<GameObject> ResolveObject(const Json& reference) const = 0;
    // A component reference; an object reference answers the first component of that object.
    virtual std::shared_ptr<Component> ResolveComponent(const Json& reference) const = 0;

    // A component of type T: the referenced component when it is a T, else the first T on the
    // referenced object (or on the referenced component's object).
    template <typename T>
    std::shared_ptr<T> Resolve(const Json& reference) const {
        // One lookup, so an unresolved reference is reported once.
        const auto component = ResolveComponent(reference);
        if (!component) return nullptr;
        if (auto typed = std::dynamic_pointer_cast<T>(component)) return typed;
        const auto object = component->gameObject();
        return object ? object->GetComponent<T>() : nullptr;
    }
};

}  // namespace platform
