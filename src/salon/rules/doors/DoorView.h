/*
 * Turns open and close requests into animator states, with Play as the single place that touches
 * the animator.
 */
#pragma once

#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace salon::rules {

// A door's animation: states "open" and "close".
class DoorView : public platform::Cloneable<DoorView> {
  public:
    static constexpr std::string_view OPEN_STATE = "open";
    static constexpr std::string_view CLOSE_STATE = "close";

    // Must be assigned, through the described data or RefreshComponents, before a door can move.
    platform::Ref<platform::animation::Animator> animator;

    void Open() { Play(OPEN_STATE); }
    void Close() { Play(CLOSE_STATE); }
    // Takes the animator of its own object.
    void RefreshComponents() { animator = GetComponent<platform::animation::Animator>(); }

    static constexpr std::string_view kTypeName = "DoorView";
    template <class V>
    void Describe(V& v) {
        v("animator", animator);
    }

  private:
    // With no live animator the request is dropped, not remembered, so a door given its animator
    // later needs another Open or Close.
    void Play(std::string_view state) {
        if (const auto live = animator.Get()) live->Play(state);
    }
};

}  // namespace salon::rules
