#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/objects/Cloneable.h"

namespace salon::game::root {

// Shows the named objects under the animated object while its state plays; missing names are skipped.
class ShowChildObjects
    : public platform::Cloneable<ShowChildObjects, platform::animation::StateMachineBehaviour> {
  public:
    static constexpr std::string_view kTypeName = "ShowChildObjects";
    std::vector<std::string> objectNames;
    template <class V>
    void Describe(V& v) {
        StateMachineBehaviour::Describe(v);
        v("objectNames", objectNames);
    }

    void OnStateEnter(platform::animation::Animator& animator, const std::string& stateName,
                      int layer) override;
    void OnStateExit(platform::animation::Animator& animator, const std::string& stateName,
                     int layer) override;
};

}  // namespace salon::game::root
