#pragma once

#include <string>
#include <string_view>

#include "platform/objects/Component.h"

namespace platform::animation {

class Animator;

// A behaviour attached to one state of an animator: a component on the animator's object whose `state`
// names the state it belongs to. The animator calls OnStateEnter when that state starts playing on a layer
// and OnStateExit when the layer leaves it (another state plays, or the animator is rebound).
// Scene field: "state".
class StateMachineBehaviour : public Component {
  public:
    std::string state;

    template <class V>
    void Describe(V& v) {
        v("state", state);
    }

    [[nodiscard]] bool IsAttachedTo(std::string_view stateName) const { return state == stateName; }

    virtual void OnStateEnter(Animator& animator, const std::string& stateName, int layer) {
        (void)animator;
        (void)stateName;
        (void)layer;
    }
    virtual void OnStateExit(Animator& animator, const std::string& stateName, int layer) {
        (void)animator;
        (void)stateName;
        (void)layer;
    }
};

}  // namespace platform::animation
