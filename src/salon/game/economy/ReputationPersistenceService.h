#pragma once

#include <memory>

#include "modules/currency/Secondary/ICurrencyPersistenceService.h"
#include "salon/rules/economy/ReputationSaveModel.h"

namespace salon::game::economy {

// Holds the reputation record between the save document and the currency service, as the money one does.
class ReputationPersistenceService final
    : public modules::currency::Secondary::ICurrencyPersistenceService<rules::ReputationSaveModel> {
  public:
    [[nodiscard]] std::shared_ptr<const rules::ReputationSaveModel> Load() override { return saveModel; }
    void Save(std::shared_ptr<rules::ReputationSaveModel> record) override { saveModel = std::move(record); }

    std::shared_ptr<rules::ReputationSaveModel> saveModel = std::make_shared<rules::ReputationSaveModel>();
};

}  // namespace salon::game::economy
