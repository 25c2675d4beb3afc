#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/InjectedService.h"
#include "platform/fsm/MachineComponent.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace core::analytics_events {
class IAnalyticsProvider;
}
namespace core::kernel {
class GameSettings;
}
namespace core::ui {
class FilteredInputModule;
}
namespace data::account {
class UserModel;
}
namespace data::gamedata {
class IGameDynamicModel;
}
namespace data::server {
class CallFactory;
}

namespace modules::coretutorial {

class ResumableTutorialStep;

// A self-contained tutorial: one authored machine beside it, its progress kept in the player's
// server-side progress entries ("tutorial_<id>", and "tutorial_track_<id>" for the analytics steps). Local
// entries change only through the server's replies.
class TutorialController : public platform::Cloneable<TutorialController> {
  public:
    static constexpr int COMPLETED_PROGRESS_LEVEL = 100000;

    platform::Ref<platform::fsm::MachineComponent> fsm;
    std::string tutorialId;
    // Set by whoever runs the tutorial; called when it finishes.
    std::function<void()> finishCallback;

    void Inject(platform::DiContainer& container) override;

    [[nodiscard]] std::string progressId() const { return "tutorial_" + tutorialId; }
    [[nodiscard]] std::string trackingProgressId() const { return "tutorial_track_" + tutorialId; }
    [[nodiscard]] bool isRunning() const { return isRunning_; }

    [[nodiscard]] bool CanBeEnabled() const;
    [[nodiscard]] bool IsTutorialCompleted() const { return GetProgress() == COMPLETED_PROGRESS_LEVEL; }
    // The entry's level, -1 without an entry.
    [[nodiscard]] int GetProgress() const;
    [[nodiscard]] int GetTrackingProgress() const;
    // Sends the level unless the tutorial is completed or the entry already stands at or above it (the
    // completed level is always sent over a lower one); answers whether it sent.
    bool SetProgress(int progressLevel);
    bool SetTrackingProgress(int progressLevel);
    void DoSetProgress(int progressLevelToSend, const std::string& progressIdToSend);
    void TrackTutorialCompletion();

    [[nodiscard]] static bool IsEarlierValidResumableStep(const ResumableTutorialStep* newStep,
                                                          const ResumableTutorialStep* previousEarliestStep);

    // Starts the machine in its resumable state, or completes the tutorial when none qualifies.
    void Enable();
    void Disable();
    virtual void ResetTutorial() {}
    virtual void SkipTutorial();

    [[nodiscard]] core::ui::FilteredInputModule* InputModule() const;
    [[nodiscard]] core::analytics_events::IAnalyticsProvider* Analytics() const {
        return analyticsProvider_.get();
    }
    [[nodiscard]] data::account::UserModel* User() const { return userModel_.get(); }

    static constexpr std::string_view kTypeName = "Core.Tutorial.TutorialController";
    template <class V>
    void Describe(V& v) {
        v("fsm", fsm);
        v("tutorialId", tutorialId);
    }

  private:
    [[nodiscard]] int LevelOf(const std::string& entryId) const;
    [[nodiscard]] bool HasEntry(const std::string& entryId) const;
    [[nodiscard]] platform::fsm::Machine* GetMachine() const;
    void OnFinished();

    std::shared_ptr<data::account::UserModel> userModel_;
    platform::Ref<core::ui::FilteredInputModule> inputModule_;
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analyticsProvider_;
    std::shared_ptr<data::gamedata::IGameDynamicModel> gameDynamicModel_;
    std::shared_ptr<data::server::CallFactory> callFactory_;
    std::shared_ptr<core::kernel::GameSettings> gameSettings_;
    bool isRunning_ = false;
    platform::InjectedService<platform::ApplicationState> application_;
};

}  // namespace modules::coretutorial
