/*
 * Turns a saved currency record into the run-time model and back. Loading copies field by field
 * here, while saving hands the copy to the record's own SetFromModel, so the two directions live
 * in different files.
 */
#pragma once

#include <memory>

#include "modules/currency/CurrencyModel.h"
#include "modules/currency/CurrencySaveModel.h"
#include "modules/currency/Secondary/ICurrencyModelConversor.h"

namespace modules::currency {

// Copies the five fields each way.
class CurrencyModelConversor : public Secondary::ICurrencyModelConversor<CurrencyModel, CurrencySaveModel> {
  public:
    // A field added to the model must be copied here and in SetFromModel, or it falls back to its
    // default on one of the two ways.
    [[nodiscard]] CurrencyModel FromSaveToModel(const CurrencySaveModel& record) override {
        CurrencyModel model;
        model.currencyType = record.currencyType;
        model.amount = record.amount;
        model.amountPending = record.amountPending;
        model.accumulatedAmount = record.accumulatedAmount;
        model.lifetimeAmount = record.lifetimeAmount;
        return model;
    }
    // Each call makes a new record, so later changes to the model do not reach one already handed
    // out.
    [[nodiscard]] std::shared_ptr<CurrencySaveModel> FromModelToSave(const CurrencyModel& model) override {
        auto record = std::make_shared<CurrencySaveModel>();
        record->SetFromModel(model);
        return record;
    }
};

}  // namespace modules::currency
