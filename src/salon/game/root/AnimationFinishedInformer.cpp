/*
 * On leaving a state, gathers the listeners from the animated object upwards and then calls them,
 * those on the nearest object first.
 */
#include "salon/game/root/AnimationFinishedInformer.h"

#include "modules/people/Secondary/IPeopleAnimationEventsListener.h"
#include "platform/animation/Animator.h"
#include "platform/objects/GameObject.h"

namespace salon::game::root {

void AnimationFinishedInformer::OnStateEnter(platform::animation::Animator&, const std::string&, int) {}

void AnimationFinishedInformer::OnStateExit(platform::animation::Animator& animator, const std::string&,
                                            int) {
    using Listener = modules::people::Secondary::IPeopleAnimationEventsListener;
    // Collected first: a listener may change the hierarchy it is told about.
    std::vector<platform::Ref<Listener>> listeners;
    platform::Ref<platform::GameObject> object = animator.gameObject();
    // Ends at the first reference that no longer locks, such as an empty parent above the topmost
    // object.
    while (const auto live = object.Lock()) {
        for (const auto& listener : live->GetComponents<Listener>()) listeners.push_back(listener);
        object = live->parent();
    }
    // Locked again right before the call, so a listener that an earlier one destroyed is skipped.
    for (const auto& listener : listeners)
        if (const auto live = listener.Lock()) live->OnAnimationFinished();
}

}  // namespace salon::game::root
