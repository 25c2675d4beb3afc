#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/sales/InAppStaticModel.h"
#include "data/records/sales/SaleDynamicModel.h"

namespace data::records::sales {

// A timed store sale: the player's sale record with the product it sells, which the owner sets after
// AssociateWith.
class ISale {
  public:
    virtual ~ISale() = default;
    [[nodiscard]] virtual std::shared_ptr<SaleDynamicModel> Data() const = 0;
    [[nodiscard]] virtual std::optional<std::string> InAppId() const = 0;
    [[nodiscard]] virtual std::shared_ptr<InAppStaticModel> InApp() const = 0;
    virtual void SetInApp(std::shared_ptr<InAppStaticModel> inApp) = 0;
    [[nodiscard]] virtual int StartTime() const = 0;
    [[nodiscard]] virtual int EndTime() const = 0;
    // The product's pseudo-price; 0 without a product.
    [[nodiscard]] virtual float Price() const = 0;
    virtual void AssociateWith(std::shared_ptr<SaleDynamicModel> data) = 0;
    // The product's answer; false without a product.
    [[nodiscard]] virtual bool IsWarehouseFilled(std::string_view resourceName) const = 0;
};

}  // namespace data::records::sales
