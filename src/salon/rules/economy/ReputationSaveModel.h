/*
 * Gives reputation its own save type and the conversor between that type and the runtime currency
 * model. The separate type adds no fields; it lets the compiler tell reputation's persistence and
 * conversor from those of money.
 */
#pragma once

#include <memory>

#include "modules/currency/CurrencyModel.h"
#include "modules/currency/CurrencySaveModel.h"
#include "modules/currency/Secondary/ICurrencyModelConversor.h"

namespace salon::rules {

// The reputation member of the save document.
struct ReputationSaveModel : modules::currency::CurrencySaveModel {
    // A new record already names its currency before any field is filled in. The text matches
    // CurrencyService::REPUTATION_CURRENCY, so change both together.
    ReputationSaveModel() { currencyType = "Reputation"; }
};

// Copies the five fields each way; the loaded type is the record's.
class ReputationModelConversor
    : public modules::currency::Secondary::ICurrencyModelConversor<modules::currency::CurrencyModel,
                                                                   ReputationSaveModel> {
  public:
    [[nodiscard]] modules::currency::CurrencyModel FromSaveToModel(
        const ReputationSaveModel& record) override {
        // Each field is copied by hand, so a field added to the model must be added here as well
        // or it is lost on load.
        modules::currency::CurrencyModel model;
        model.currencyType = record.currencyType;
        model.amount = record.amount;
        model.amountPending = record.amountPending;
        model.accumulatedAmount = record.accumulatedAmount;
        model.lifetimeAmount = record.lifetimeAmount;
        return model;
    }
    [[nodiscard]] std::shared_ptr<ReputationSaveModel> FromModelToSave(
        const modules::currency::CurrencyModel& model) override {
        auto record = std::make_shared<ReputationSaveModel>();
        record->SetFromModel(model);
        return record;
    }
};

}  // namespace salon::rules
