/*
 * Reads the visual settings from a JSON document and looks entries up in the result. FromJson
 * walks three lists, with the people of each city nested inside it, and uses Items to pass over
 * malformed entries so that one bad item does not lose the rest. The finders are linear searches,
 * so the order of the document decides between duplicates.
 */
#include "salon/game/visuals/VeskoVisualSettings.h"

#include "core/kernel/SettingsJson.h"
#include "platform/json/JsonDocument.h"
#include "platform/log/Log.h"
#include "salon/rules/utilities/StringExtensions.h"

namespace salon::game {

namespace {

constexpr std::string_view kAsset = "VeskoVisualSettings";

// The objects of an array member; a member that is no array, or an item that is no object, is logged.
std::vector<const nlohmann::ordered_json*> Items(const nlohmann::ordered_json& document, const char* key) {
    // The pointers lead into the document, which must outlive the returned list and stay unchanged
    // while it is used.
    std::vector<const nlohmann::ordered_json*> items;
    const auto member = document.find(key);
    // An absent or null member counts as an empty list and is not logged, unlike a member of the
    // wrong kind.
    if (member == document.end() || member->is_null()) return items;
    if (!member->is_array()) {
        platform::Log::Error("#Settings# " + std::string(kAsset) + ": member \"" + key + "\" is not a list");
        return items;
    }
    for (const auto& item : *member) {
        if (item.is_object())
            items.push_back(&item);
        else
            platform::Log::Error("#Settings# " + std::string(kAsset) + ": an entry of \"" + key +
                                 "\" is not an object; skipped");
    }
    return items;
}

// Enumerations are stored as text: the name is read first and then converted, and the result
// replaces the default the field had in its struct.
template <class E>
E ReadEnum(const nlohmann::ordered_json& item, const char* key) {
    std::string name;
    core::kernel::ReadSetting(item, kAsset, key, name);
    return rules::StringExtensions::ToEnumType<E>(name);
}

// Fills the fields shared by person and style entries through their common base. The key spelling
// "blueprintsFoder" has to match the documents.
void ReadFamily(const nlohmann::ordered_json& item, BlueprintVisualsSettingBase& family) {
    core::kernel::ReadSetting(item, kAsset, "blueprintsFoder", family.blueprintsFoder);
    core::kernel::ReadSetting(item, kAsset, "blueprintPrefix", family.blueprintPrefix);
    core::kernel::ReadSetting(item, kAsset, "blueprintsCount", family.blueprintsCount);
}

}  // namespace

// The result points into peopleVisuals, so adding or removing entries may leave it dangling. The
// same holds for the city and style finders and their own lists.
const PeopleVisualsSetting* CityVisualsSetting::FindPeopleVisuals(rules::eVeskoPeopleType peopleType) const {
    for (const auto& entry : peopleVisuals) {
        if (entry.peopleType == peopleType) return &entry;
    }
    return nullptr;
}

const CityVisualsSetting* VeskoVisualSettings::FindCityVisuals(const std::string& cityId) const {
    for (const auto& entry : cityVisuals) {
        if (entry.cityID == cityId) return &entry;
    }
    return nullptr;
}

const StyleVisualSettings* VeskoVisualSettings::FindStyleVisuals(rules::eStyleType type) const {
    for (const auto& entry : styleVisuals) {
        if (entry.styleType == type) return &entry;
    }
    return nullptr;
}

std::shared_ptr<platform::rendering::Material> VeskoVisualSettings::GetStyleColorMaterial(
    rules::eStyleColorType color, bool isInterior) const {
    for (const auto& entry : styleColorsMaterials) {
        // Colour and interior flag must both match. The search ends here even if the entry has no
        // material, so null can mean either no match or a match without one.
        if (entry.color == color && entry.isInterior == isInterior) return entry.material;
    }
    return nullptr;
}

VeskoVisualSettings VeskoVisualSettings::FromJson(const nlohmann::ordered_json& document) {
    VeskoVisualSettings settings;
    // A document that is no object gives empty lists, on which each finder returns null.
    if (!document.is_object()) return settings;
    for (const auto* city : Items(document, "cityVisuals")) {
        CityVisualsSetting entry;
        core::kernel::ReadSetting(*city, kAsset, "cityID", entry.cityID);
        // The nested list is read from the city object, not from the document, so each city has
        // its own set of people visuals.
        for (const auto* people : Items(*city, "peopleVisuals")) {
            PeopleVisualsSetting visuals;
            visuals.peopleType = ReadEnum<rules::eVeskoPeopleType>(*people, "peopleType");
            ReadFamily(*people, visuals);
            entry.peopleVisuals.push_back(std::move(visuals));
        }
        settings.cityVisuals.push_back(std::move(entry));
    }
    for (const auto* style : Items(document, "styleVisuals")) {
        StyleVisualSettings entry;
        entry.styleType = ReadEnum<rules::eStyleType>(*style, "styleType");
        ReadFamily(*style, entry);
        settings.styleVisuals.push_back(std::move(entry));
    }
    for (const auto* colour : Items(document, "styleColorsMaterials")) {
        StyleColorsSettings entry;
        entry.color = ReadEnum<rules::eStyleColorType>(*colour, "color");
        core::kernel::ReadSetting(*colour, kAsset, "isInterior", entry.isInterior);
        std::string material;
        core::kernel::ReadSetting(*colour, kAsset, "material", material);
        // An empty name leaves the pointer null instead of creating a nameless material. Each
        // named entry gets its own Material object, even if two entries share a name.
        if (!material.empty()) entry.material = std::make_shared<platform::rendering::Material>(material);
        settings.styleColorsMaterials.push_back(std::move(entry));
    }
    return settings;
}

}  // namespace salon::game
