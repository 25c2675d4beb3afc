/*
 * Builds a colour library from JSON and answers lookups by key. FromJson keeps what it can read
 * and leaves defaults for the rest, so a damaged entry does not cost the others.
 */
#include "core/colors/ColorLibrary.h"

#include <string>

#include "core/kernel/SettingsJson.h"
#include "platform/json/JsonDocument.h"
#include "platform/log/Log.h"

namespace core {

namespace {

constexpr std::string_view kAsset = "ColorLibrary";

// `color` arrives holding the fallback and the channels are read over it: { "r": 0.5 } over white
// gives 0.5, 1, 1, 1.
platform::Color ReadColor(const nlohmann::ordered_json& value, platform::Color color) {
    if (!value.is_object()) {
        platform::Log::Error("#Settings# ColorLibrary: a colour is not an object; keeping its default");
        return color;
    }
    kernel::ReadSetting(value, kAsset, "r", color.r);
    kernel::ReadSetting(value, kAsset, "g", color.g);
    kernel::ReadSetting(value, kAsset, "b", color.b);
    kernel::ReadSetting(value, kAsset, "a", color.a);
    return color;
}

}  // namespace

// Linear scan in authored order; a later node with a duplicate key stays in the list but is not
// reached.
platform::Color ColorLibrary::GetAssociatedColor(std::string_view key) const {
    for (const ColorLibraryNode& node : colors) {
        if (node.key == key) return node.color;
    }
    return defaultColor;
}

ColorLibrary ColorLibrary::FromJson(const nlohmann::ordered_json& document) {
    ColorLibrary library;
    if (!document.is_object()) return library;
    if (const auto found = document.find("defaultColor"); found != document.end())
        library.defaultColor = ReadColor(*found, library.defaultColor);
    const auto colors = document.find("colors");
    if (colors == document.end() || !colors->is_array()) return library;
    for (const auto& entry : *colors) {
        const auto key = entry.is_object() ? entry.find("key") : entry.end();
        // The order of the tests matters: `key` may be dereferenced only once it is known not to
        // be the end iterator.
        if (!entry.is_object() || key == entry.end() || !key->is_string()) {
            platform::Log::Error("#Settings# ColorLibrary: an entry has no text \"key\"; skipping it");
            continue;
        }
        // A node without a readable colour stays white, even when the document sets another
        // defaultColor.
        ColorLibraryNode node{key->get<std::string>(), platform::Color::White()};
        if (const auto color = entry.find("color"); color != entry.end())
            node.color = ReadColor(*color, node.color);
        library.colors.push_back(std::move(node));
    }
    return library;
}

}  // namespace core
