#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/log/Guarded.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/EventHandlers.h"

namespace platform::ui {

// Sends interface events to the handler components of objects. Only enabled components of active
// objects receive events; each call is guarded.
//
//   ExecuteEvents::Execute(target, pointerData, &IPointerDownHandler::OnPointerDown);
class ExecuteEvents {
  public:
    // To every handler of H on `target`; answers whether there was one.
    template <typename H, typename Arg, typename D>
    requires std::is_base_of_v<Arg, D>
    static bool Execute(const Ref<GameObject>& target, D& data, void (H::*method)(Arg&)) {
        const auto object = target.Get();
        if (!object) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& ref : object->components()) {
            const auto component = ref.Get();
            if (component && dynamic_cast<H*>(component) && component->isActiveAndEnabled())
                handlers.push_back(ref);
        }
        for (const auto& ref : handlers) {
            // A handler may switch off or destroy the ones after it.
            const auto component = ref.Get();
            if (!component || !component->isActiveAndEnabled()) continue;
            auto* handler = dynamic_cast<H*>(component);
            Guarded(H::kEventName, [&] { (handler->*method)(data); });
        }
        return !handlers.empty();
    }

    // To the nearest object at or above `root` that handles H; answers that object (null when none).
    template <typename H, typename Arg, typename D>
    requires std::is_base_of_v<Arg, D>
    static Ref<GameObject> ExecuteHierarchy(const Ref<GameObject>& root, D& data, void (H::*method)(Arg&)) {
        const auto handler = GetEventHandler<H>(root);
        if (handler) Execute(handler, data, method);
        return handler;
    }

    template <typename H>
    static bool CanHandleEvent(const GameObject& object) {
        for (const auto& ref : object.components()) {
            const auto component = ref.Get();
            if (component && dynamic_cast<H*>(component) && component->isActiveAndEnabled()) return true;
        }
        return false;
    }

    // The nearest object at or above `root` with an enabled handler of H.
    template <typename H>
    static Ref<GameObject> GetEventHandler(const Ref<GameObject>& root) {
        for (auto current = root.Get(); current; current = current->parent().Get()) {
            if (CanHandleEvent<H>(*current)) return current;
        }
        return {};
    }
};

}  // namespace platform::ui
