#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fsm/Action.h"
#include "platform/fsm/Param.h"
#include "platform/fsm/ParamVisitor.h"
#include "platform/objects/Ref.h"

namespace core::audio {
class ISoundService;
}
namespace core::ui {
class FilteredInputModule;
}

namespace modules::coretutorial {

class TutorialController;

// The controller on the object that carries the action's machine; none (logged) without one.
[[nodiscard]] platform::Ref<TutorialController> OwnerController(const platform::fsm::Action& action);
// Clears the input filter and both touch callbacks.
void Unfilter(core::ui::FilteredInputModule& inputModule);

// A step the tutorial may resume at. This base never resumes; a derived step says when it does.
class ResumableTutorialStep : public platform::fsm::Action {
  public:
    static constexpr std::string_view kTypeName = "ResumableTutorialStep";
    platform::fsm::IntParam tutorialStep{-1};

    void Describe(platform::fsm::ParamVisitor& v) override { v("tutorialStep", tutorialStep); }
    void OnEnter() override { Finish(); }
    [[nodiscard]] virtual bool ShouldResume() { return false; }
    virtual void SkipTutorialStep() {}
};

// Ends the tutorial: clears the input filter and the account's running tutorial, reports the completion,
// then calls the finish handler the controller set.
class FinishTutorial : public platform::fsm::Action {
  public:
    static constexpr std::string_view kTypeName = "Core.Tutorial.FinishTutorial";

    void SetFinishCallback(std::function<void()> callback) { finishCallback_ = std::move(callback); }
    // The controller taken on entry; none before the state was first entered and after it was left.
    [[nodiscard]] const platform::Ref<TutorialController>& Controller() const { return controller_; }

    void OnEnter() override;
    void OnExit() override { controller_ = {}; }
    virtual void DoFinishTutorial();

  private:
    platform::Ref<TutorialController> controller_;
    std::function<void()> finishCallback_;
};

class SetTutorialProgress final : public platform::fsm::Action {
  public:
    static constexpr std::string_view kTypeName = "Core.Tutorial.SetTutorialProgress";
    platform::fsm::IntParam progressLevel;

    void Describe(platform::fsm::ParamVisitor& v) override { v("progressLevel", progressLevel); }
    void OnEnter() override;
};

// Reports every step from the last tracked one up to this one as a design event, then uploads it.
class TrackTutorialStep final : public platform::fsm::Action {
  public:
    static constexpr std::string_view kTypeName = "Core.Tutorial.TrackTutorialStep";
    platform::fsm::IntParam tutorialStep;

    void Describe(platform::fsm::ParamVisitor& v) override { v("tutorialStep", tutorialStep); }
    void OnEnter() override;
};

// Lets only the named object (and the exception list) be clicked; the touch callbacks become the
// machine's events "OnTouchUnhandled" and "OnTouchHandled".
class FilterInput final : public platform::fsm::Action {
  public:
    static constexpr std::string_view kTypeName = "Core.Tutorial.FilterInput";
    // A name no object bears: unset, the filter blocks every click.
    static constexpr const char* kNoObject = "fdsagdfhgfdhdgasd";
    platform::fsm::StringParam clickableObject{kNoObject};
    std::vector<std::string> clickableWithoutCallbackObjects;

    void Describe(platform::fsm::ParamVisitor& v) override {
        v("clickableObject", clickableObject);
        v("clickableWithoutCallbackObjects", clickableWithoutCallbackObjects);
    }
    void OnEnter() override;
};

class UnfilterInput final : public platform::fsm::Action {
  public:
    static constexpr std::string_view kTypeName = "Core.Tutorial.UnfilterInput";
    void OnEnter() override;
};

class PlaySound final : public platform::fsm::Action {
  public:
    static constexpr std::string_view kTypeName = "Core.Tutorial.PlaySound";
    platform::fsm::StringParam soundName;

    void Describe(platform::fsm::ParamVisitor& v) override { v("soundName", soundName); }
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<core::audio::ISoundService> soundService_;
};

}  // namespace modules::coretutorial
