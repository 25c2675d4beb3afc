/*
 * Looks up a person's static record by id and returns null when there is none.
 */
#include "salon/game/people/VeskoPeopleStaticModelsService.h"

#include "platform/log/Log.h"
#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::people {

std::shared_ptr<const modules::people::PeopleStaticModel>
VeskoPeopleStaticModelsService::FindPeopleStaticModel(const std::string& id) {
    auto record = staticModel_ ? staticModel_->GetPeople(id) : nullptr;
    // Absent game data is logged the same way as an unknown id.
    if (!record) platform::Log::Error("#People# People with id " + id + " wasn't found.");
    return record;
}

}  // namespace salon::game::people
