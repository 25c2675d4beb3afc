#pragma once

#include <memory>

#include "data/gamedata/DataWarehouse.h"
#include "data/records/quests/Quest.h"
#include "data/records/quests/QuestGroup.h"

namespace framework_extras::systems {

// The template's live quests by id.
class QuestsWarehouse : public data::gamedata::DataWarehouse<data::records::quests::Quest> {};

// The template's quest groups by id. A group's references are its record's quests, taken from the quest
// registry into its Quests table; it stays pending while one of them is not registered.
class QuestsGroupsWarehouse : public data::gamedata::DataWarehouse<data::records::quests::QuestGroup> {
  public:
    QuestsGroupsWarehouse() = default;
    explicit QuestsGroupsWarehouse(
        std::shared_ptr<data::gamedata::IWarehouse<data::records::quests::Quest>> quests)
        : quests_(std::move(quests)) {}

  protected:
    bool ResolveModelReferences(const Model& model) override;

  private:
    std::shared_ptr<data::gamedata::IWarehouse<data::records::quests::Quest>> quests_;
};

}  // namespace framework_extras::systems
