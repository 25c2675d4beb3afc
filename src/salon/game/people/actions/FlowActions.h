#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/Ref.h"
#include "salon/game/people/fsm/FlowPeopleControllerAction.h"

namespace salon::game::root {
class GameSystem;
}

namespace salon::game::people::actions {

// A sub-machine's last step: disables the machine wrapper of its own object (and that one's enabled
// children), then sends `eventToSend` to the person's machine, which the parent now receives; finishes.
class ReturnToParent : public fsm::FlowPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "ReturnToParent";
    static constexpr std::string_view RETURN_TO_PARENT_EVENT = "RETURN_TO_PARENT";

    platform::fsm::StringParam eventToSend{std::string(RETURN_TO_PARENT_EVENT)};

    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// Pauses the game root's gameplay; finishes.
class PauseGameplay : public fsm::FlowPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "PauseGameplay";
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    platform::Ref<root::GameSystem> game_;
};

// Resumes the game root's gameplay; finishes.
class ResumeGameplay : public fsm::FlowPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "ResumeGameplay";
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    platform::Ref<root::GameSystem> game_;
};

// The day's summary screen, shown with this action as its listener when no tutorial runs and the main menu
// shows; `onMenuHideEvent` goes to the person's machine once it hides (OnMenuHide). The game has no summary
// screen yet, so the event goes at once. Never finishes.
class ShowFinancialSummaryScreen : public fsm::FlowPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "ShowFinancialSummaryScreen";
    platform::fsm::EventParam onMenuHideEvent;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
    // The summary screen has hidden.
    void OnMenuHide();
};

}  // namespace salon::game::people::actions
