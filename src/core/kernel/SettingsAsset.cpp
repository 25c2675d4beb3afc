#include "core/kernel/SettingsAsset.h"

#include "platform/assets/Resources.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"

namespace core::kernel {

nlohmann::ordered_json ReadSettingsDocument(const nlohmann::ordered_json& field, const std::string& owner) {
    if (field.is_object()) return field;
    if (!field.is_string()) {
        platform::Log::Error("#Settings# " + owner +
                             ": the settings field is neither an asset path nor a document; using defaults");
        return nlohmann::ordered_json::object();
    }
    const auto path = field.get<std::string>();
    const auto text = platform::Resources::LoadText(path);
    if (!text) {
        platform::Log::Error("#Settings# " + owner + ": settings asset \"" + path +
                             "\" not found; using defaults");
        return nlohmann::ordered_json::object();
    }
    auto document = platform::JsonText::Parse(*text);
    if (!document || !document->is_object()) {
        platform::Log::Error("#Settings# " + owner + ": settings asset \"" + path +
                             "\" is not a JSON object; using defaults");
        return nlohmann::ordered_json::object();
    }
    return std::move(*document);
}

}  // namespace core::kernel
