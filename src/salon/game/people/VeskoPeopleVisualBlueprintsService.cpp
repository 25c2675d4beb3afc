/*
 * Answers which visual blueprints a type of people can use and creates the loader for them. The
 * queries go through Find, which reads the visuals of the default city and returns null when any
 * step of the lookup fails. Callers turn that null into a neutral answer, such as no loader, a
 * count of 0 or an empty prefix.
 */
#include "salon/game/people/VeskoPeopleVisualBlueprintsService.h"

#include "platform/log/Log.h"
#include "salon/game/visuals/VeskoVisualSettings.h"

namespace salon::game {

namespace {

// Used for log texts: a value with no name in the enum table is written as its number, so a value
// of 7 without a name gives "7".
std::string TypeName(rules::eVeskoPeopleType type) {
    for (const auto& [member, name] : JsonEnumNames(rules::eVeskoPeopleType{})) {
        if (member == type) return std::string(name);
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace

VeskoPeopleVisualBlueprintsService::VeskoPeopleVisualBlueprintsService(
    std::shared_ptr<const VeskoVisualSettings> settings, std::shared_ptr<platform::Random> random,
    platform::ContainerHandle injector)
    : settings_(std::move(settings)),
      random_(random ? std::move(random) : std::make_shared<platform::Random>()),
      injector_(std::move(injector)) {}

const PeopleVisualsSetting* VeskoPeopleVisualBlueprintsService::Find(
    rules::eVeskoPeopleType peopleType) const {
    // Missing settings give null without a log line, unlike a missing city or type below.
    if (!settings_) return nullptr;
    const auto* city = settings_->FindCityVisuals(std::string(DEFAULT_ID));
    if (!city) {
        platform::Log::Error("#People# Unable to find visual settings for city " + std::string(DEFAULT_ID));
        return nullptr;
    }
    const auto* people = city->FindPeopleVisuals(peopleType);
    if (!people)
        platform::Log::Error("#People# Unable to find visual settings for people " + TypeName(peopleType));
    return people;
}

std::shared_ptr<core::assets::BlueprintCollectionLoader>
VeskoPeopleVisualBlueprintsService::CreateBlueprintLoader(rules::eVeskoPeopleType peopleType,
                                                          platform::Ref<platform::GameObject> container) {
    const auto* visuals = Find(peopleType);
    if (!visuals) return nullptr;
    // The injector is copied because later loaders need it too, while the container reference is
    // handed over for good.
    return std::make_shared<core::assets::BlueprintCollectionLoader>(
        visuals->blueprintsFoder, visuals->blueprintPrefix, std::move(container), injector_);
}

int VeskoPeopleVisualBlueprintsService::CalculateBlueprintsCount(rules::eVeskoPeopleType peopleType) const {
    const auto* visuals = Find(peopleType);
    return visuals ? visuals->blueprintsCount : 0;
}

int VeskoPeopleVisualBlueprintsService::SelectRandomBlueprintSuffix(rules::eVeskoPeopleType peopleType) {
    const int count = CalculateBlueprintsCount(peopleType);
    // Suffixes count from 1, and Range is used as leaving out its upper bound: with 3 blueprints
    // Range(1, 4) gives 1, 2 or 3. With no blueprints, or no visuals at all, the answer is 1
    // without a draw, so a caller cannot tell that case from a real first blueprint.
    return count <= 0 ? 1 : random_->Range(1, count + 1);
}

std::string VeskoPeopleVisualBlueprintsService::GetPeopleVisualBlueprintPrefix(
    rules::eVeskoPeopleType peopleType) const {
    const auto* visuals = Find(peopleType);
    return visuals ? visuals->blueprintPrefix : std::string();
}

}  // namespace salon::game
