#pragma once

#include <string_view>

#include "salon/game/people/actions/PersonAction.h"
#include "salon/rules/emotes/eEmoteType.h"

namespace salon::game::people::actions {

// Plays the animator state named by `animationName` on the person; finishes.
class PlayAnimation : public PersonAction {
  public:
    static constexpr std::string_view kTypeName = "PlayAnimation";
    platform::fsm::StringParam animationName;
    void Describe(platform::fsm::ParamVisitor& v) override;

  protected:
    void OnEnterWith(rules::VeskoPeopleController& person) override;
};

// Plays the animator state "idle"; finishes.
class SetIdle : public PersonAction {
  public:
    static constexpr std::string_view kTypeName = "SetIdle";
    static constexpr const char* IDLE_STATE = "idle";

  protected:
    void OnEnterWith(rules::VeskoPeopleController& person) override;
};

// Queues the emote bubble over the person (shown at once when none shows); finishes.
class ShowEmote : public PersonAction {
  public:
    static constexpr std::string_view kTypeName = "ShowEmote";
    rules::eEmoteType emote = rules::eEmoteType::Happy;
    void Describe(platform::fsm::ParamVisitor& v) override;

  protected:
    void OnEnterWith(rules::VeskoPeopleController& person) override;
};

// True when the person has a view and it is showing.
class IsPeopleViewShowing : public fsm::FlowConditionalPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "IsPeopleViewShowing";

  protected:
    bool Condition() override;
};

}  // namespace salon::game::people::actions
