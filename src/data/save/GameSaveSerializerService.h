#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/IJsonSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace data::save {

// The save record's JSON text through the JSON service. Failures are logged and give the empty text or
// no record, so that callers take their error paths.
template <class T>
class GameSaveSerializerService {
  public:
    GameSaveSerializerService() = default;
    explicit GameSaveSerializerService(std::shared_ptr<const core::json::IJsonSystem> json)
        : json_(std::move(json)) {}

    void Inject(platform::DiContainer& container) { json_ = container.Resolve<core::json::IJsonSystem>(); }

    // The empty text when the record cannot be written.
    [[nodiscard]] std::string Serialize(const T& model) const {
        std::optional<std::string> text;
        if (json_) text = json_->SerializeObject(model);
        if (!text) {
            platform::Log::Error("Failed to serialize save model.");
            return {};
        }
        return std::move(*text);
    }

    // A new T filled from the text; none when the text is not such a record.
    [[nodiscard]] std::shared_ptr<T> Deserialize(std::string_view text) const {
        auto model = std::make_shared<T>();
        if (json_ && json_->PopulateObject(text, *model)) return model;
        // The JSON service has logged the cause; the save's text itself is never logged.
        platform::Log::Warning("Failed to deserialize save model.\nThe text is not a save record.");
        return nullptr;
    }

  private:
    std::shared_ptr<const core::json::IJsonSystem> json_;
};

}  // namespace data::save
