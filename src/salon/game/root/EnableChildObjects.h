#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/objects/Cloneable.h"

namespace salon::game::root {

// Activates the named objects under the animated object when its state is entered (onEnter) and again
// when it is left (onExit); it never deactivates them.
class EnableChildObjects
    : public platform::Cloneable<EnableChildObjects, platform::animation::StateMachineBehaviour> {
  public:
    static constexpr std::string_view kTypeName = "EnableChildObjects";
    std::vector<std::string> objectNames;
    bool onEnter = true;
    bool onExit = false;
    template <class V>
    void Describe(V& v) {
        StateMachineBehaviour::Describe(v);
        v("objectNames", objectNames);
        v("onEnter", onEnter);
        v("onExit", onExit);
    }

    void OnStateEnter(platform::animation::Animator& animator, const std::string& stateName,
                      int layer) override;
    void OnStateExit(platform::animation::Animator& animator, const std::string& stateName,
                     int layer) override;
};

}  // namespace salon::game::root
