/*
 * Turns the text fields of a zone's static record into enum values and reads its style tables by
 * index.
 */
#include "salon/rules/zones/VeskoZoneModel.h"

#include <utility>

#include "salon/rules/utilities/StringExtensions.h"

namespace salon::rules {

// The base receives the pointer before it is moved into zoneStaticModel, as bases are initialised
// before members. The body must read the member, because the parameter is null by then.
VeskoZoneModel::VeskoZoneModel(std::string id, std::shared_ptr<const VeskoZoneStaticModel> staticModel)
    : ZoneModel(std::move(id), staticModel), zoneStaticModel(std::move(staticModel)) {
    const auto area = StringExtensions::ToEnumType<eWorkAreaType>(zoneStaticModel->workArea);
    WorkArea = area == eWorkAreaType::None ? eWorkAreaType::ZezuvIder : area;
}

eZoneType VeskoZoneModel::ZoneType() const {
    return StringExtensions::ToEnumType<eZoneType>(zoneStaticModel->zoneType);
}

// An index outside the table is held to its ends: with costs {0, 50}, style -1 costs 0 and style 7
// costs 50.
double VeskoZoneModel::GetStyleMoneyCost(int style) const {
    return static_cast<double>(GetValueFromArrayWithIndex(zoneStaticModel->styleMoneyCost, style));
}

std::string VeskoZoneModel::GetStyleName(int styleIndex) const {
    return GetValueFromArrayWithIndex(zoneStaticModel->styleNames, styleIndex);
}

}  // namespace salon::rules
