#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/log/Log.h"
#include "platform/log/TypeName.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace core {

// Finds a component on the active scene object that carries a tag.
class ISceneFinderService {
  public:
    virtual ~ISceneFinderService() = default;

    // The TYPE_TO_FIND of the first active object tagged `tag`, injected by the container when `inject`.
    // None, with an error line, when no object has the tag or the object has no such component.
    template <class TYPE_TO_FIND>
    platform::Ref<TYPE_TO_FIND> FindImplementationWithTag(std::string_view tag, bool inject = false) {
        const auto object = FindObjectWithTag(tag).Get();
        if (!object) {
            platform::Log::Error("FATAL: Unable to find sceneobject with tag " + std::string(tag));
            return {};
        }
        const platform::Ref<TYPE_TO_FIND> found = object->template GetComponent<TYPE_TO_FIND>();
        const auto component = found.Get();
        if (!component) {
            platform::Log::Error("FATAL: Unable to find sceneobject with tag " + std::string(tag) +
                                 " with type " + platform::TypeName(typeid(TYPE_TO_FIND)));
            return {};
        }
        if (inject) {
            // An interface is injected through the component that implements it.
            if constexpr (std::is_convertible_v<TYPE_TO_FIND*, platform::Component*>)
                InjectComponent(platform::Ref<platform::Component>(found));
            else
                InjectComponent(
                    platform::Ref<platform::Component>(dynamic_cast<platform::Component*>(component)));
        }
        return found;
    }

  protected:
    [[nodiscard]] virtual platform::Ref<platform::GameObject> FindObjectWithTag(
        std::string_view tag) const = 0;
    virtual void InjectComponent(const platform::Ref<platform::Component>& component) = 0;
};

}  // namespace core
