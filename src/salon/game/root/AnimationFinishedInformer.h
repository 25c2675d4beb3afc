#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/objects/Cloneable.h"

namespace salon::game::root {

// When its state is left, tells every animation listener on the animated object and its ancestors that the
// animation has finished.
class AnimationFinishedInformer
    : public platform::Cloneable<AnimationFinishedInformer, platform::animation::StateMachineBehaviour> {
  public:
    static constexpr std::string_view kTypeName = "AnimationFinishedInformer";

    template <class V>
    void Describe(V& v) {
        StateMachineBehaviour::Describe(v);
    }

    void OnStateEnter(platform::animation::Animator& animator, const std::string& stateName,
                      int layer) override;
    void OnStateExit(platform::animation::Animator& animator, const std::string& stateName,
                     int layer) override;
};

}  // namespace salon::game::root
