#pragma once

#include <optional>
#include <string>

#include "core/json/JsonRecord.h"
#include "modules/zones/BuildJobSaveModel.h"

namespace modules::zones {

// The save record of one zone. Slots and running timed jobs are not saved.
struct ZoneSaveModel {
    std::optional<std::string> id;
    std::optional<std::string> templateId;
    int level = 0;
    std::optional<BuildJobSaveModel> buildJob;  // none while no build runs

    virtual ~ZoneSaveModel() = default;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("templateId", templateId);
        v("level", level);
        v("buildJob", buildJob, core::json::SkipNull);
    }
};

}  // namespace modules::zones
