/*
 * Looks up person templates by people type in shared, read-only visual settings. A caller can ask
 * for a loader over a whole family, or build the name of one template from the prefix and a random
 * suffix. The private lookup takes the same people type as the public methods.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/ContainerHandle.h"
#include "platform/values/Random.h"
#include "salon/rules/people/Secondary/IPeopleVisualBlueprintsService.h"

namespace salon::game {

struct PeopleVisualsSetting;
struct VeskoVisualSettings;

// Person template families from the visual settings of the city "DEFAULT".
class VeskoPeopleVisualBlueprintsService : public rules::Secondary::IPeopleVisualBlueprintsService {
  public:
    static constexpr std::string_view DEFAULT_ID = "DEFAULT";

    VeskoPeopleVisualBlueprintsService(std::shared_ptr<const VeskoVisualSettings> settings,
                                       std::shared_ptr<platform::Random> random,
                                       platform::ContainerHandle injector);

    // None, logged, for a type without settings.
    [[nodiscard]] std::shared_ptr<core::assets::BlueprintCollectionLoader> CreateBlueprintLoader(
        rules::eVeskoPeopleType peopleType, platform::Ref<platform::GameObject> container) override;
    // This is the upper bound for the random suffix: a count of 4 allows 1 to 4. A count of 0
    // still yields suffix 1, so a suffix alone does not prove that a template exists.
    [[nodiscard]] int CalculateBlueprintsCount(rules::eVeskoPeopleType peopleType) const override;
    // 1 to the family's count, uniformly; 1 for an empty family.
    [[nodiscard]] int SelectRandomBlueprintSuffix(rules::eVeskoPeopleType peopleType) override;
    [[nodiscard]] std::string GetPeopleVisualBlueprintPrefix(
        rules::eVeskoPeopleType peopleType) const override;

  private:
    [[nodiscard]] const PeopleVisualsSetting* Find(rules::eVeskoPeopleType peopleType) const;

    std::shared_ptr<const VeskoVisualSettings> settings_;
    std::shared_ptr<platform::Random> random_;
    platform::ContainerHandle injector_;
};

}  // namespace salon::game
