#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/rendering/Material.h"
#include "salon/rules/people/eVeskoPeopleType.h"
#include "salon/rules/styles/StyleColor.h"
#include "salon/rules/styles/StyleEnums.h"

namespace salon::game {

// A family of visual templates: a folder of the built-in resources, the name prefix and the count.
struct BlueprintVisualsSettingBase {
    std::string blueprintsFoder;
    std::string blueprintPrefix;
    int blueprintsCount = 0;
};

struct PeopleVisualsSetting : BlueprintVisualsSettingBase {
    rules::eVeskoPeopleType peopleType = rules::eVeskoPeopleType::Unknown;
};

struct CityVisualsSetting {
    std::string cityID;
    std::vector<PeopleVisualsSetting> peopleVisuals;

    // The first entry of the type, or none.
    [[nodiscard]] const PeopleVisualsSetting* FindPeopleVisuals(rules::eVeskoPeopleType peopleType) const;
};

struct StyleVisualSettings : BlueprintVisualsSettingBase {
    rules::eStyleType styleType = rules::eStyleType::Hair;
};

struct StyleColorsSettings {
    rules::eStyleColorType color = rules::eStyleColorType::Brown;
    bool isInterior = false;
    std::shared_ptr<platform::rendering::Material> material;  // a named material
};

// The visual settings asset: person and style template families and the hair colour materials. Every
// finder answers the first match in list order, or none.
struct VeskoVisualSettings {
    std::vector<CityVisualsSetting> cityVisuals;
    std::vector<StyleVisualSettings> styleVisuals;
    std::vector<StyleColorsSettings> styleColorsMaterials;

    [[nodiscard]] const CityVisualsSetting* FindCityVisuals(const std::string& cityId) const;
    [[nodiscard]] const StyleVisualSettings* FindStyleVisuals(rules::eStyleType type) const;
    [[nodiscard]] std::shared_ptr<platform::rendering::Material> GetStyleColorMaterial(
        rules::eStyleColorType color, bool isInterior) const;

    // Entries that are not objects are skipped with a log line; enumeration names are exact (others read
    // as the value 0); a material is named by its text.
    [[nodiscard]] static VeskoVisualSettings FromJson(const nlohmann::ordered_json& document);
};

}  // namespace salon::game
