#pragma once

#include <memory>
#include <string>

#include "core/assets/BlueprintCollectionLoader.h"
#include "platform/objects/Ref.h"
#include "salon/rules/people/eVeskoPeopleType.h"

namespace platform {
class GameObject;
}

namespace salon::rules::Secondary {

// The visual templates of people, one family per people type.
class IPeopleVisualBlueprintsService {
  public:
    virtual ~IPeopleVisualBlueprintsService() = default;
    // A loader of the type's family placing its objects under `container`; none when not authored.
    [[nodiscard]] virtual std::shared_ptr<core::assets::BlueprintCollectionLoader> CreateBlueprintLoader(
        eVeskoPeopleType peopleType, platform::Ref<platform::GameObject> container) = 0;
    [[nodiscard]] virtual int CalculateBlueprintsCount(eVeskoPeopleType peopleType) const = 0;
    // A template index of the family; written with two digits at least it names a loadable template.
    [[nodiscard]] virtual int SelectRandomBlueprintSuffix(eVeskoPeopleType peopleType) = 0;
    [[nodiscard]] virtual std::string GetPeopleVisualBlueprintPrefix(eVeskoPeopleType peopleType) const = 0;
};

}  // namespace salon::rules::Secondary
