#pragma once

#include "modules/quests/QuestController.h"

namespace modules::quests {

// A quest the server resolves: completion is read from the server's record and reported once.
class QuestControllerServer : public QuestController {
  public:
    void Init() override;
    void SyncWithServer() override;

  private:
    bool hasNotifiedCompleted_ = false;
};

}  // namespace modules::quests
