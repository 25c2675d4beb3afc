#pragma once

#include <memory>

#include "salon/rules/quests/VeskoQuestSystemPersistentModel.h"

namespace salon::rules {

// The save port of the salon's quests; implemented by the game over the quest module.
class IVeskoQuestPersistenceService {
  public:
    virtual ~IVeskoQuestPersistenceService() = default;
    // The quest system writes every quest's state into the held record, which is returned.
    virtual std::shared_ptr<VeskoQuestSystemPersistentModel> GeneratePersistentData() = 0;
    // Holds the record; the quest system reads its quests from it when it loads them.
    virtual void LoadPersistentData(std::shared_ptr<VeskoQuestSystemPersistentModel> record) = 0;
};

}  // namespace salon::rules
