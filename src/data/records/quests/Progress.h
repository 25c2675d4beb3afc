/*
 * Wraps a shared progress record as a model whose id is read from and written to that record.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/mvc/IModel.h"
#include "data/records/quests/ProgressDynamicModel.h"
#include "platform/di/Factory.h"

namespace data::records::quests {

// A progress counter at run time.
class Progress : public core::mvc::IModel {
  public:
    using Factory = platform::Factory<Progress(std::shared_ptr<ProgressDynamicModel>)>;

    // The record is shared, not copied, so a change made through Data is seen by its other
    // holders.
    explicit Progress(std::shared_ptr<ProgressDynamicModel> data) : Data(std::move(data)) {}

    std::shared_ptr<ProgressDynamicModel> Data;

    [[nodiscard]] std::string Id() const override { return Data ? Data->id.value_or("") : std::string(); }
    // Without a record the new id is dropped.
    void SetId(std::string id) override {
        if (Data) Data->id = std::move(id);
    }
};

}  // namespace data::records::quests
