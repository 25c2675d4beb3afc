/*
 * Implements the sale as a thin view over one shared player record. Until AssociateWith binds a
 * record, the reads give 0, no value or empty text, so callers need no null test of their own. No
 * value is kept outside the record, so a purchase count changed there shows at the next read.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/mvc/IModel.h"
#include "data/records/sales/IIncrementalSale.h"
#include "platform/di/Factory.h"

namespace data::records::sales {

// An incremental sale at run time.
class IncrementalSale : public IIncrementalSale, public core::mvc::IModel {
  public:
    [[nodiscard]] std::shared_ptr<IncrementalSaleDynamicModel> Data() const override { return data_; }
    [[nodiscard]] std::optional<std::string> Prize() const override {
        return data_ ? data_->prize : std::nullopt;
    }
    [[nodiscard]] std::optional<std::string> Type() const override {
        return data_ ? data_->type : std::nullopt;
    }
    [[nodiscard]] int Amount() const override { return data_ ? data_->amount : 0; }
    // A 0 may be the stored limit or the sign of a missing record; test Data to tell them apart.
    [[nodiscard]] int Limit() const override { return data_ ? data_->limit : 0; }
    [[nodiscard]] std::optional<std::string> Resource() const override {
        return data_ ? data_->resource : std::nullopt;
    }
    [[nodiscard]] int BasePrice() const override { return data_ ? data_->base_price : 0; }
    [[nodiscard]] int Multiplier() const override { return data_ ? data_->by_purchase_multiplier : 0; }
    [[nodiscard]] int TimesPurchased() const override { return data_ ? data_->times_purchased : 0; }
    [[nodiscard]] int EndTime() const override { return data_ ? data_->end_time : 0; }
    // Replaces any earlier record and shares ownership of the new one; null detaches the sale.
    void AssociateWith(std::shared_ptr<IncrementalSaleDynamicModel> data) override {
        data_ = std::move(data);
    }

    // The record's "id".
    [[nodiscard]] std::string Id() const override { return data_ ? data_->id.value_or("") : std::string(); }
    // Changes the shared record itself; without one the new id is lost and Id stays empty.
    void SetId(std::string id) override {
        if (data_) data_->id = std::move(id);
    }

  private:
    std::shared_ptr<IncrementalSaleDynamicModel> data_;
};

using IncrementalSaleFactory = platform::Factory<IncrementalSale()>;

}  // namespace data::records::sales
