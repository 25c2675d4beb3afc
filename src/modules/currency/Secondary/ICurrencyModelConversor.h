/*
 * Defines the two-way conversion between a run-time model and its saved form, with both types left
 * to the implementer.
 */
#pragma once

#include <memory>

namespace modules::currency::Secondary {

template <class MODEL, class SAVE_MODEL>
class ICurrencyModelConversor {
  public:
    virtual ~ICurrencyModelConversor() = default;
    [[nodiscard]] virtual MODEL FromSaveToModel(const SAVE_MODEL& record) = 0;
    [[nodiscard]] virtual std::shared_ptr<SAVE_MODEL> FromModelToSave(const MODEL& model) = 0;
};

}  // namespace modules::currency::Secondary
