/*
 * Supplies the record to be saved, taking the save service's current one if there is one and a new
 * one otherwise, and stamps it.
 */
#include "salon/game/PersistentModelGeneratorService.h"

#include "data/save/ISaveService.h"
#include "data/save/ISaveTimeReader.h"
#include "platform/di/DiContainer.h"

namespace salon::game {

using data::save::GamePersistentModel;

void PersistentModelGeneratorService::Inject(platform::DiContainer& container) {
    container_ = container.handle();
    clock_ = container.Resolve<data::save::ISaveTimeReader>();
}

std::shared_ptr<GamePersistentModel> PersistentModelGeneratorService::GeneratePersistentModel() {
    std::shared_ptr<GamePersistentModel> model;
    if (const auto container = container_.Get()) {
        // A missing service and a service without a record both fall through to the new record
        // below.
        if (const auto service = container->TryResolve<data::save::ISaveService>())
            model = service->GetPersistentModel<GamePersistentModel>();
    }
    if (!model) model = CreateNewPersistentModel();
    // Overwrites whatever stamp the record carried; without a clock it becomes 0.
    model->timestamp = clock_ ? clock_->GetCurrentTimestamp() : 0;
    return model;
}

std::shared_ptr<GamePersistentModel> PersistentModelGeneratorService::CreateNewPersistentModel() {
    return std::make_shared<GamePersistentModel>();
}

}  // namespace salon::game
