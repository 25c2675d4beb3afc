/*
 * Lets callers read an incremental sale without knowing the class behind it; AssociateWith
 * supplies the record that the reads draw on.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/records/sales/IncrementalSaleDynamicModel.h"

namespace data::records::sales {

// An incremental sale: each operation reads the member of the player's record of the same name.
class IIncrementalSale {
  public:
    virtual ~IIncrementalSale() = default;
    [[nodiscard]] virtual std::shared_ptr<IncrementalSaleDynamicModel> Data() const = 0;
    [[nodiscard]] virtual std::optional<std::string> Prize() const = 0;
    [[nodiscard]] virtual std::optional<std::string> Type() const = 0;
    [[nodiscard]] virtual int Amount() const = 0;
    [[nodiscard]] virtual int Limit() const = 0;
    [[nodiscard]] virtual std::optional<std::string> Resource() const = 0;
    // The base price, multiplier and purchase count are handed out separately; no operation here
    // combines them into a current price.
    [[nodiscard]] virtual int BasePrice() const = 0;
    // The record's member is by_purchase_multiplier.
    [[nodiscard]] virtual int Multiplier() const = 0;
    [[nodiscard]] virtual int TimesPurchased() const = 0;
    [[nodiscard]] virtual int EndTime() const = 0;
    virtual void AssociateWith(std::shared_ptr<IncrementalSaleDynamicModel> data) = 0;
};

}  // namespace data::records::sales
