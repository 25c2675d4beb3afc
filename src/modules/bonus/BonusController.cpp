#include "modules/bonus/BonusController.h"

#include <utility>

namespace modules::bonus {

BonusController::BonusController(std::unique_ptr<BonusModel> model,
                                 std::shared_ptr<Secondary::IBonusApplicator> applicator,
                                 std::shared_ptr<Secondary::IBonusEventsListener> dispatcher)
    : _model(std::move(model)), _applicator(std::move(applicator)), _dispatcher(std::move(dispatcher)) {}

void BonusController::Apply() {
    if (_applicator) _applicator->Apply(*_model);
    if (_dispatcher) _dispatcher->OnBonusApplied(*this);
}

void BonusController::Remove() {
    if (_applicator) _applicator->Remove(*_model);
}

}  // namespace modules::bonus
