/*
 * Steps that hand control between machines and switch the game's flow. Returning to a parent
 * disables the sub-machine first and then raises an event on the person's machine. The pause and
 * resume steps take the game root at injection and use it on entry, logging an error when there is
 * none.
 */
#include "salon/game/people/actions/FlowActions.h"

#include "core/fsm/FsmNode.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "salon/game/root/GameSystem.h"

namespace salon::game::people::actions {

void ReturnToParent::Describe(platform::fsm::ParamVisitor& v) { v("eventToSend", eventToSend); }

void ReturnToParent::OnEnter() {
    if (auto* object = Owner().Get()) {
        if (auto* wrapper = object->GetComponent<core::fsm::FsmNode>().Get()) wrapper->Disable();
    }
    // The wrapper is already disabled here, so without a person the sub-machine stops and no event
    // follows it; the log line is the only trace.
    if (PeopleController())
        SendToPerson(eventToSend.Value());
    else
        platform::Log::Error("#People# ReturnToParent has no person: " + eventToSend.Value() +
                             " reaches no parent machine");
    Finish();
}

namespace {

platform::Ref<root::GameSystem> Game(platform::DiContainer& container) {
    return container.TryResolve<root::GameSystem>();
}

void ReportNoGame(const platform::fsm::Action& action) {
    platform::Log::Error("#People# " + action.TypeName() + " has no game root; gameplay stays as it is");
}

}  // namespace

void PauseGameplay::Inject(platform::DiContainer& container) { game_ = Game(container); }

void PauseGameplay::OnEnter() {
    // The reference is locked on each entry and tested before use, since injection may have
    // resolved nothing. Both branches go on to finish.
    if (const auto game = game_.Lock())
        game->PauseGameplay();
    else
        ReportNoGame(*this);
    Finish();
}

void ResumeGameplay::Inject(platform::DiContainer& container) { game_ = Game(container); }

void ResumeGameplay::OnEnter() {
    if (const auto game = game_.Lock())
        game->ResumeGameplay();
    else
        ReportNoGame(*this);
    Finish();
}

void ShowFinancialSummaryScreen::Describe(platform::fsm::ParamVisitor& v) {
    v("onMenuHideEvent", onMenuHideEvent);
}

void ShowFinancialSummaryScreen::OnEnter() {
    // The game has no summary screen yet: it counts as hidden at once.
    OnMenuHide();
}

void ShowFinancialSummaryScreen::OnMenuHide() { SendToPerson(onMenuHideEvent); }

}  // namespace salon::game::people::actions
