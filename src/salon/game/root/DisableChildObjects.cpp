/*
 * Both state callbacks lead to Deactivate, which resolves the names on its first successful run
 * and afterwards works from the stored references.
 */
#include "salon/game/root/DisableChildObjects.h"

#include "core/debug/Debug.h"
#include "platform/animation/Animator.h"
#include "salon/game/root/ChildObjectFinder.h"

namespace salon::game::root {

void DisableChildObjects::OnStateEnter(platform::animation::Animator& animator, const std::string&, int) {
    if (onEnter) Deactivate(animator);
}

void DisableChildObjects::OnStateExit(platform::animation::Animator& animator, const std::string&, int) {
    if (onExit) Deactivate(animator);
}

void DisableChildObjects::Deactivate(platform::animation::Animator& animator) {
    if (!searched_) {
        const auto owner = animator.gameObject().Lock();
        // Leaves searched_ false, so the next callback tries the lookup again.
        if (!owner) return;
        for (const std::string& name : objectNames) {
            found_.push_back(FindNamedChild(*owner, name));
            if (!found_.back())
                core::Debug::Log("Unable to find object with name " + name + " under " + owner->name());
        }
        // From here on missing names are not logged again, and objects added later under a listed
        // name are not picked up.
        searched_ = true;
    }
    for (const auto& object : found_)
        if (const auto live = object.Lock()) live->SetActive(false);
}

}  // namespace salon::game::root
