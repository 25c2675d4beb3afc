/*
 * Resolves a settings field to a JSON object, so a caller can look up keys without checking what
 * the field held. An inline object is copied as it stands, and a string is taken as a resource
 * path, loaded and parsed. Each failure logs an error with the owner and gives an empty object.
 */
#include "platform/scenes/SettingsDocument.h"

#include "platform/assets/Resources.h"
#include "platform/json/JsonDocument.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"

namespace platform {

nlohmann::ordered_json ReadSettingsDocument(const nlohmann::ordered_json& field, const std::string& owner) {
    if (field.is_object()) return field;
    if (!field.is_string()) {
        Log::Error("#Settings# " + owner +
                   ": the settings field is neither an asset path nor a document; using defaults");
        return nlohmann::ordered_json::object();
    }
    const auto path = field.get<std::string>();
    const auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error("#Settings# " + owner + ": settings asset \"" + path + "\" not found; using defaults");
        return nlohmann::ordered_json::object();
    }
    auto document = JsonText::Parse(*text);
    if (!document || !document->is_object()) {
        Log::Error("#Settings# " + owner + ": settings asset \"" + path +
                   "\" is not a JSON object; using defaults");
        return nlohmann::ordered_json::object();
    }
    // The move is explicit because *document is not a plain local variable, so returning it would
    // otherwise copy the whole tree.
    return std::move(*document);
}

}  // namespace platform
