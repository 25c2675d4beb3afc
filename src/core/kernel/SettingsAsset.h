#pragma once

#include <memory>
#include <string>

#include "platform/json/JsonDocument.h"

namespace core::kernel {

// Settings assets are JSON documents under the assets root. A scene field names one by its path
// ("settings/kernel/KernelSettings") or holds the document inline. A missing or unreadable asset is
// logged and gives an empty document, so the settings keep their defaults.
[[nodiscard]] nlohmann::ordered_json ReadSettingsDocument(const nlohmann::ordered_json& field,
                                                          const std::string& owner);

template <class T>
[[nodiscard]] std::shared_ptr<T> LoadSettingsAsset(const nlohmann::ordered_json& field,
                                                   const std::string& owner) {
    // An inline document is read where it stands; only an asset path loads a document of its own.
    if (field.is_object()) return std::make_shared<T>(T::FromJson(field));
    return std::make_shared<T>(T::FromJson(ReadSettingsDocument(field, owner)));
}

}  // namespace core::kernel
