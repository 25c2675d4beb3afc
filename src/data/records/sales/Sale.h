/*
 * Holds two independent links: the player's sale record and the store product. AssociateWith sets
 * only the first, so the owner has to pass the product that InAppId names to SetInApp as well.
 * Until then Price is 0 and no warehouse counts as filled, even though the times are already
 * readable.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/mvc/IModel.h"
#include "data/records/sales/ISale.h"
#include "platform/di/Factory.h"

namespace data::records::sales {

// A sale at run time.
class Sale : public ISale, public core::mvc::IModel {
  public:
    [[nodiscard]] std::shared_ptr<SaleDynamicModel> Data() const override { return data_; }
    [[nodiscard]] std::optional<std::string> InAppId() const override {
        return data_ ? data_->in_app : std::nullopt;
    }
    [[nodiscard]] std::shared_ptr<InAppStaticModel> InApp() const override { return inApp_; }
    void SetInApp(std::shared_ptr<InAppStaticModel> inApp) override { inApp_ = std::move(inApp); }
    [[nodiscard]] int StartTime() const override { return data_ ? data_->start_time : 0; }
    [[nodiscard]] int EndTime() const override { return data_ ? data_->end_time : 0; }
    [[nodiscard]] float Price() const override {
        return inApp_ ? static_cast<float>(inApp_->pseudoprice) : 0.0f;
    }
    // Leaves inApp_ as it was: after a switch to another record, Price answers for the earlier
    // product until SetInApp is called again.
    void AssociateWith(std::shared_ptr<SaleDynamicModel> data) override { data_ = std::move(data); }
    [[nodiscard]] bool IsWarehouseFilled(std::string_view resourceName) const override {
        // The null test must come first, as it keeps a sale without a product from dereferencing
        // null.
        return inApp_ && inApp_->IsWarehouseFilled(resourceName);
    }

    // The record's "id".
    [[nodiscard]] std::string Id() const override { return data_ ? data_->id.value_or("") : std::string(); }
    void SetId(std::string id) override {
        if (data_) data_->id = std::move(id);
    }

  private:
    std::shared_ptr<SaleDynamicModel> data_;
    std::shared_ptr<InAppStaticModel> inApp_;
};

using SaleFactory = platform::Factory<Sale()>;

}  // namespace data::records::sales
