/*
 * Filters the people records of the game data down to the decorative ones on the first call and
 * answers later calls from that cache.
 */
#include "salon/game/props/PropPeopleStaticModelsService.h"

#include "platform/log/Log.h"
#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::props {

std::vector<std::shared_ptr<const rules::VeskoPeopleStaticModel>> PropPeopleStaticModelsService::PropPeople()
    const {
    if (!built_) {
        // Set before the game data is checked, so a missing model logs its error once and later
        // calls just return an empty list.
        built_ = true;
        if (!staticModel_)
            platform::Log::Error("#People# No game data; the salon has no decorative people");
        else
            for (const auto& [id, record] : staticModel_->people)
                if (record && record->type == PROP_PEOPLE_TYPE) propPeople_[id] = record;
    }
    // A fresh vector for each call: the caller may change it without touching the cache, though
    // its entries share the cached records.
    std::vector<std::shared_ptr<const rules::VeskoPeopleStaticModel>> records;
    records.reserve(propPeople_.size());
    for (const auto& [id, record] : propPeople_) records.push_back(record);
    return records;
}

}  // namespace salon::game::props
