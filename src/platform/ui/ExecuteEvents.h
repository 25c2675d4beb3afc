#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/log/CallGuarded.h"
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
    static bool Execute(const std::shared_ptr<GameObject>& target, D& data, void (H::*method)(Arg&)) {
        if (!target) return false;
        std::vector<std::shared_ptr<Component>> handlers;
        for (const auto& component : target->components()) {
            if (dynamic_cast<H*>(component.get()) && component->isActiveAndEnabled())
                handlers.push_back(component);
        }
        for (const auto& component : handlers) {
            // A handler may switch off the ones after it.
            if (!component->isActiveAndEnabled()) continue;
            auto* handler = dynamic_cast<H*>(component.get());
            CallGuarded(H::kEventName, [&] { (handler->*method)(data); });
        }
        return !handlers.empty();
    }

    // To the nearest object at or above `root` that handles H; answers that object (null when none).
    template <typename H, typename Arg, typename D>
    requires std::is_base_of_v<Arg, D>
    static std::shared_ptr<GameObject> ExecuteHierarchy(const std::shared_ptr<GameObject>& root, D& data,
                                                        void (H::*method)(Arg&)) {
        const auto handler = GetEventHandler<H>(root);
        if (handler) Execute(handler, data, method);
        return handler;
    }

    template <typename H>
    static bool CanHandleEvent(const GameObject& object) {
        for (const auto& component : object.components()) {
            if (dynamic_cast<H*>(component.get()) && component->isActiveAndEnabled()) return true;
        }
        return false;
    }

    // The nearest object at or above `root` with an enabled handler of H.
    template <typename H>
    static std::shared_ptr<GameObject> GetEventHandler(const std::shared_ptr<GameObject>& root) {
        for (auto current = root; current; current = current->parent()) {
            if (CanHandleEvent<H>(*current)) return current;
        }
        return nullptr;
    }
};

}  // namespace platform::ui
