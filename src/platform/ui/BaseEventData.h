#pragma once

#include <memory>

#include "platform/objects/Ref.h"

namespace platform {
class GameObject;
}

namespace platform::ui {

class EventSystem;

// What every interface event carries: its event system and the "used" flag, which a handler sets to
// tell the sender that it dealt with the event.
class BaseEventData {
  public:
    explicit BaseEventData(Ref<EventSystem> system = {}) : eventSystem(std::move(system)) {}
    virtual ~BaseEventData() = default;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    // The event system's selected object.
    Ref<GameObject> selectedObject() const;

    Ref<EventSystem> eventSystem;

  private:
    bool used_ = false;
};

}  // namespace platform::ui
