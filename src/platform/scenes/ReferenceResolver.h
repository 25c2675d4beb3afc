#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace platform {

// Resolves a reference of a scene file to an object or a component of the same file.
// Reference forms: {"ref": "<id>"} (the object or component with that "id"), {"path": "Root/Child"} (an
// object by its name path from a root of the file); null is an empty reference. An unknown or malformed
// reference logs a warning and answers null.
class ReferenceResolver {
  public:
    using Json = nlohmann::ordered_json;
    virtual ~ReferenceResolver() = default;

    virtual Ref<GameObject> ResolveObject(const Json& reference) const = 0;
    // A component reference; an object reference answers the first component of that object.
    virtual Ref<Component> ResolveComponent(const Json& reference) const = 0;

    // A component of type T: the referenced component when it is a T, else the first T on the
    // referenced object (or on the referenced component's object).
    template <typename T>
    Ref<T> Resolve(const Json& reference) const {
        // One lookup, so an unresolved reference is reported once.
        const auto component = ResolveComponent(reference).Get();
        if (!component) return {};
        if (auto typed = RefTo<T>(*component)) return typed;
        const auto object = component->gameObject().Get();
        return object ? object->GetComponent<T>() : Ref<T>();
    }
};

}  // namespace platform
