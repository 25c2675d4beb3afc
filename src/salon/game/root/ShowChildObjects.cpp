/*
 * Switches the named children on when the state is entered and off when it is left, both through
 * SetNamedChildrenActive.
 */
#include "salon/game/root/ShowChildObjects.h"

#include "platform/animation/Animator.h"
#include "salon/game/root/ChildObjectFinder.h"

namespace salon::game::root {

void ShowChildObjects::OnStateEnter(platform::animation::Animator& animator, const std::string&, int) {
    if (const auto owner = animator.gameObject().Lock())
        SetNamedChildrenActive(*owner, objectNames, true, false);
}

// A child that was already active before the state began is switched off as well; its earlier
// setting isn't remembered.
void ShowChildObjects::OnStateExit(platform::animation::Animator& animator, const std::string&, int) {
    if (const auto owner = animator.gameObject().Lock())
        SetNamedChildrenActive(*owner, objectNames, false, false);
}

}  // namespace salon::game::root
