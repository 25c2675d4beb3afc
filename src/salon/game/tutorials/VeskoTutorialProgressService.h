#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modules/tutorials/Secondary/ITutorialProgressService.h"
#include "modules/tutorials/Secondary/ITutorialSetting.h"

namespace salon::game::tutorials {

class VeskoTutorialAnalyticsService;

// The tutorials' progress kept in the save: the last completed step of each and the completed ids.
class VeskoTutorialProgressService : public modules::tutorials::Secondary::ITutorialProgressService {
  public:
    VeskoTutorialProgressService(
        std::shared_ptr<modules::tutorials::Secondary::ITutorialSettingsProvider> settings,
        std::shared_ptr<VeskoTutorialAnalyticsService> analytics);

    // Step 1 sends "Start" and never completes; a later step completes once it reaches the setting's steps.
    void CompleteStep(const std::string& tutorialId, int step) override;
    void Complete(const std::string& tutorialId) override;
    [[nodiscard]] bool IsCompleted(const std::string& tutorialId) const override;
    void LoadPersistentData(const modules::tutorials::TutorialsPersistentData& data) override;
    [[nodiscard]] modules::tutorials::TutorialsPersistentData GeneratePersistentData() const override;

  private:
    [[nodiscard]] int StepsOf(const std::string& tutorialId) const;

    std::shared_ptr<modules::tutorials::Secondary::ITutorialSettingsProvider> settings_;
    std::shared_ptr<VeskoTutorialAnalyticsService> analytics_;
    std::map<std::string, int> tutorialsSteps_;
    std::vector<std::string> completedTutorials_;
};

}  // namespace salon::game::tutorials
