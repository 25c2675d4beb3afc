/*
 * Turns steps of a person's state machine into calls on that person's animation, emote and view
 * parts. The steps that play something finish in the same call that starts it, so the machine is
 * not held until the clip or bubble ends.
 */
#include "salon/game/people/actions/AnimationActions.h"

#include "modules/people/PeopleAnimationSubController.h"
#include "salon/rules/people/PeopleEmoteSubController.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/people/VeskoPeopleView.h"

namespace salon::game::people::actions {

namespace {

void Play(rules::VeskoPeopleController& person, const std::string& state) {
    // An empty state name, or a person without an animation part, plays nothing. The callers
    // finish regardless.
    if (!state.empty() && person.Animation()) person.Animation()->PlayAnimation(state, {});
}

}  // namespace

void PlayAnimation::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("animationName"), animationName);
}

void PlayAnimation::OnEnterWith(rules::VeskoPeopleController& person) {
    Play(person, animationName.Value());
    Finish();
}

void SetIdle::OnEnterWith(rules::VeskoPeopleController& person) {
    Play(person, IDLE_STATE);
    Finish();
}

void ShowEmote::Describe(platform::fsm::ParamVisitor& v) { v(platform::fsm::Required("emote"), emote); }

void ShowEmote::OnEnterWith(rules::VeskoPeopleController& person) {
    if (person.Emote()) person.Emote()->ShowEmote(emote);
    Finish();
}

bool IsPeopleViewShowing::Condition() {
    const auto* view = PeopleController()->View().Get();
    return view && view->IsShowing();
}

}  // namespace salon::game::people::actions
