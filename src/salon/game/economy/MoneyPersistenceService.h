#pragma once

#include <memory>

#include "modules/currency/CurrencySaveModel.h"
#include "modules/currency/Secondary/ICurrencyPersistenceService.h"

namespace salon::game::economy {

// Holds the money record between the save document and the currency service: the city load installs the
// loaded record with Save, the save builder reads it with Load.
class MoneyPersistenceService final
    : public modules::currency::Secondary::ICurrencyPersistenceService<modules::currency::CurrencySaveModel> {
  public:
    [[nodiscard]] std::shared_ptr<const modules::currency::CurrencySaveModel> Load() override {
        return saveModel;
    }
    void Save(std::shared_ptr<modules::currency::CurrencySaveModel> record) override {
        saveModel = std::move(record);
    }

    std::shared_ptr<modules::currency::CurrencySaveModel> saveModel =
        std::make_shared<modules::currency::CurrencySaveModel>();
};

}  // namespace salon::game::economy
