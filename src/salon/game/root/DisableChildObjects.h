#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace salon::game::root {

// Deactivates the named objects under the animated object when its state is entered (onEnter) and again
// when it is left (onExit). The objects are looked up once, on first use.
class DisableChildObjects
    : public platform::Cloneable<DisableChildObjects, platform::animation::StateMachineBehaviour> {
  public:
    static constexpr std::string_view kTypeName = "DisableChildObjects";
    std::vector<std::string> objectNames;
    bool onEnter = true;
    bool onExit = false;

    DisableChildObjects() = default;
    // A copy looks its objects up again.
    DisableChildObjects(const DisableChildObjects& other)
        : Cloneable(other), objectNames(other.objectNames), onEnter(other.onEnter), onExit(other.onExit) {}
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

  private:
    void Deactivate(platform::animation::Animator& animator);

    // Aligned with objectNames; an entry stays empty when nothing of that name was found.
    std::vector<platform::Ref<platform::GameObject>> found_;
    bool searched_ = false;
};

}  // namespace salon::game::root
