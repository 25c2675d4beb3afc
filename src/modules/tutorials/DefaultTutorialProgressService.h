/*
 * Supplies ready-made implementations of the two ports a TutorialController reports to: a progress
 * store and a listener with empty bodies. Progress enters through CompleteStep and Complete and
 * leaves for the save through GeneratePersistentData, while LoadPersistentData discards whatever
 * was held before.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modules/tutorials/Secondary/ITutorialEventsListener.h"
#include "modules/tutorials/Secondary/ITutorialProgressService.h"
#include "modules/tutorials/Secondary/ITutorialSetting.h"

namespace modules::tutorials {

// Keeps the progress in memory and mirrors loaded progress into the settings' last completed steps.
class DefaultTutorialProgressService : public Secondary::ITutorialProgressService {
  public:
    explicit DefaultTutorialProgressService(
        std::shared_ptr<Secondary::ITutorialSettingsProvider> settingsProvider);

    void CompleteStep(const std::string& tutorialId, int step) override;
    void Complete(const std::string& tutorialId) override;
    [[nodiscard]] bool IsCompleted(const std::string& tutorialId) const override;
    void LoadPersistentData(const TutorialsPersistentData& data) override;
    [[nodiscard]] TutorialsPersistentData GeneratePersistentData() const override;

  private:
    [[nodiscard]] std::shared_ptr<Secondary::ITutorialSetting> FindSetting(const std::string& id) const;

    // May be null; loading then restores the progress without touching any setting.
    std::shared_ptr<Secondary::ITutorialSettingsProvider> settingsProvider_;
    // Searched from the front by IsCompleted, and saved in this order.
    std::vector<std::string> completedTutorials_;
    // Step last passed to CompleteStep, by tutorial id; the entry goes when Complete records the
    // tutorial.
    std::map<std::string, int> tutorialSteps_;
};

// Listens to nothing.
class DefaultTutorialEventsListener : public Secondary::ITutorialEventsListener {
  public:
    void OnTutorialStepCompleted(const std::string&, int) override {}
    void OnTutorialFinished(const std::string&) override {}
};

}  // namespace modules::tutorials
