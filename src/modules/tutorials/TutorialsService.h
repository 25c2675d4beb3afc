#pragma once

#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <string>

#include "modules/tutorials/Primary/ITutorialsService.h"
#include "modules/tutorials/Secondary/ITutorialSetting.h"
#include "modules/tutorials/TutorialController.h"
#include "platform/di/Factory.h"

namespace modules::tutorials {

// Makes the game's controller of a tutorial from its id and view.
using TutorialControllerFactory =
    platform::Factory<TutorialController(std::string, std::shared_ptr<Secondary::ITutorialView>)>;

// One controller per configured tutorial, in settings order; at most one current tutorial.
class TutorialsService : public Primary::ITutorialsService {
  public:
    static constexpr const char* UNKNOWN_TUTORIAL = "Unknown";

    TutorialsService(std::shared_ptr<Secondary::ITutorialSettingsProvider> settingsProvider,
                     std::shared_ptr<TutorialControllerFactory> factory);

    [[nodiscard]] bool IsAnyTutorialRunning() const override;
    void Initialize() override;
    [[nodiscard]] std::string FindTutorialToStart() const override;
    void CompleteCompletedTutorials() override;
    // An id without a controller is ignored.
    void StartTutorial(const std::string& tutorialId) override;
    // Finishes that tutorial and leaves no current one, whichever was current.
    void FinishTutorial(const std::string& tutorialId) override;
    void OnGameplayEventTriggered(const std::string& eventId) override;
    void Dispose() override;

  private:
    [[nodiscard]] std::shared_ptr<TutorialController> Find(const std::string& id) const;

    nlohmann::ordered_map<std::string, std::shared_ptr<TutorialController>> controllers_;
    std::shared_ptr<TutorialController> currentTutorial_;
    std::shared_ptr<Secondary::ITutorialSettingsProvider> settingsProvider_;
    std::shared_ptr<TutorialControllerFactory> factory_;
};

}  // namespace modules::tutorials
