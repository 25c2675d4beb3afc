#include "data/save/SaveTimeReaderCore.h"

#include "data/server/ServerTimeController.h"
#include "platform/di/DiContainer.h"

namespace data::save {

void SaveTimeReaderCore::Inject(platform::DiContainer& container) {
    _serverTimeController = container.Resolve<server::ServerTimeController>();
}

int SaveTimeReaderCore::GetCurrentTimestamp() const {
    return _serverTimeController ? _serverTimeController->GetServerTimestamp() : 0;
}

}  // namespace data::save
