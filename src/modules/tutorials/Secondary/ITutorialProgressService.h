#pragma once

#include <string>

#include "modules/tutorials/TutorialsPersistentData.h"

namespace modules::tutorials::Secondary {

// Which tutorials are completed and the last completed step of the others; its record goes into the save.
class ITutorialProgressService {
  public:
    virtual ~ITutorialProgressService() = default;
    virtual void CompleteStep(const std::string& tutorialId, int step) = 0;
    virtual void Complete(const std::string& tutorialId) = 0;
    [[nodiscard]] virtual bool IsCompleted(const std::string& tutorialId) const = 0;
    virtual void LoadPersistentData(const TutorialsPersistentData& data) = 0;
    [[nodiscard]] virtual TutorialsPersistentData GeneratePersistentData() const = 0;
};

}  // namespace modules::tutorials::Secondary
