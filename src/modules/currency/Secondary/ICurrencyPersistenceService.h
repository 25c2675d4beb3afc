#pragma once

#include <memory>

namespace modules::currency::Secondary {

// Where a currency's record lives in the game's save document.
template <class SAVE_MODEL>
class ICurrencyPersistenceService {
  public:
    virtual ~ICurrencyPersistenceService() = default;
    // Null when the save holds no record.
    [[nodiscard]] virtual std::shared_ptr<const SAVE_MODEL> Load() = 0;
    virtual void Save(std::shared_ptr<SAVE_MODEL> record) = 0;
};

}  // namespace modules::currency::Secondary
