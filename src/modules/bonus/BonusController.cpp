/*
 * Joins one bonus model to its applicator and listener.
 */
#include "modules/bonus/BonusController.h"

#include <utility>

namespace modules::bonus {

// The model must not be null, as it is dereferenced unchecked; the other two may be.
BonusController::BonusController(std::unique_ptr<BonusModel> model,
                                 std::shared_ptr<Secondary::IBonusApplicator> applicator,
                                 std::shared_ptr<Secondary::IBonusEventsListener> dispatcher)
    : model_(std::move(model)), applicator_(std::move(applicator)), dispatcher_(std::move(dispatcher)) {}

// Without an applicator the listener is still told.
void BonusController::Apply() {
    if (applicator_) applicator_->Apply(*model_);
    if (dispatcher_) dispatcher_->OnBonusApplied(*this);
}

void BonusController::Remove() {
    if (applicator_) applicator_->Remove(*model_);
}

}  // namespace modules::bonus
