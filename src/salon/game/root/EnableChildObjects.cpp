/*
 * Both callbacks search for the names afresh on every transition, so objects added since the last
 * one are found, and a name that is still missing is logged each time.
 */
#include "salon/game/root/EnableChildObjects.h"

#include "platform/animation/Animator.h"
#include "salon/game/root/ChildObjectFinder.h"

namespace salon::game::root {

void EnableChildObjects::OnStateEnter(platform::animation::Animator& animator, const std::string&, int) {
    if (!onEnter) return;
    if (const auto owner = animator.gameObject().Lock())
        SetNamedChildrenActive(*owner, objectNames, true, true);
}

void EnableChildObjects::OnStateExit(platform::animation::Animator& animator, const std::string&, int) {
    if (!onExit) return;
    if (const auto owner = animator.gameObject().Lock())
        SetNamedChildrenActive(*owner, objectNames, true, true);
}

}  // namespace salon::game::root
