/*
 * Answers the save code's question of what time it is from the server clock resolved in Inject;
 * before that the answer is 0.
 */
#include "data/save/SaveTimeReaderCore.h"

#include "data/server/ServerTimeController.h"
#include "platform/di/DiContainer.h"

namespace data::save {

void SaveTimeReaderCore::Inject(platform::DiContainer& container) {
    serverTimeController_ = container.Resolve<server::ServerTimeController>();
}

int SaveTimeReaderCore::GetCurrentTimestamp() const {
    return serverTimeController_ ? serverTimeController_->GetServerTimestamp() : 0;
}

}  // namespace data::save
