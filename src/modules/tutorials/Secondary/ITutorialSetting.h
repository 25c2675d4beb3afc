/*
 * Describes the configured tutorials: a provider lists the settings, and TutorialsService builds
 * one controller from each setting that has a view. The progress service writes the last completed
 * step back into the settings when a save is loaded.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/tutorials/Secondary/ITutorialView.h"

namespace modules::tutorials::Secondary {

// One tutorial's configuration.
class ITutorialSetting {
  public:
    virtual ~ITutorialSetting() = default;
    [[nodiscard]] virtual std::string Id() const = 0;
    [[nodiscard]] virtual int Steps() const = 0;
    virtual void SetSteps(int steps) = 0;
    // May be missing.
    [[nodiscard]] virtual std::shared_ptr<ITutorialView> View() const = 0;
    [[nodiscard]] virtual int LastCompletedStep() const = 0;
    virtual void SetLastCompletedStep(int step) = 0;
};

class ITutorialSettingsProvider {
  public:
    virtual ~ITutorialSettingsProvider() = default;
    // The list may hold null entries, which callers skip.
    [[nodiscard]] virtual std::vector<std::shared_ptr<ITutorialSetting>> GetTutorials() const = 0;
};

}  // namespace modules::tutorials::Secondary
