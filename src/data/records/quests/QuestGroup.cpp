/*
 * Builds a quest group from its two shared records and keeps its id in the player's record.
 */
#include "data/records/quests/QuestGroup.h"

#include <utility>

namespace data::records::quests {

QuestGroup::QuestGroup(std::shared_ptr<QuestGroupStaticModel> templateModel,
                       std::shared_ptr<QuestGroupDynamicModel> data)
    : Template(std::move(templateModel)), Data(std::move(data)) {
    // Tests the member Data because the parameter data was moved from above and is null by now.
    if (Data && Data->quests) Quests.reserve(Data->quests->size());
}

std::string QuestGroup::Id() const { return Data ? Data->id.value_or("") : std::string(); }

void QuestGroup::SetId(std::string id) {
    if (Data) Data->id = std::move(id);
}

}  // namespace data::records::quests
