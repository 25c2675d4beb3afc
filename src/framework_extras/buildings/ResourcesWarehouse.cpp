/*
 * Keeps one balance per resource id and prices amounts in the premium resource. Loading fills
 * definitions and balances together; after that Set, Spend and Store touch only the balances,
 * while pricing reads only the definitions. CalculateConversionToPremium picks the step table or
 * the interpolated one by the definition's flag, so a resource has to be loaded before it can have
 * a price other than 0.
 */
#include "framework_extras/buildings/ResourcesWarehouse.h"

#include "core/json/IJsonSystemJson.h"
#include "framework_extras/buildings/CheckedNumbers.h"
#include "framework_extras/json/StandaloneJsonSystem.h"
#include "platform/log/Log.h"

namespace framework_extras::buildings {

bool ResourcesWarehouse::Init(std::string_view json) {
    const json::StandaloneJsonSystem jsonSystem;
    const auto definitionsRead = jsonSystem.DeserializeObject<std::vector<ResourceStaticModel>>(json);
    if (!definitionsRead) {
        platform::Log::Error(
            "ResourcesWarehouse: the resource definitions are not a JSON array of definitions");
        return false;
    }
    InitWithArray(*definitionsRead);
    return true;
}

// Loading merges into what is held: an id seen again gets its definition replaced and its amount
// reset, while ids not in the list keep both. Of two entries with the same id the later one wins.
void ResourcesWarehouse::InitWithArray(const std::vector<ResourceStaticModel>& resourcesDefinitions) {
    for (const ResourceStaticModel& definition : resourcesDefinitions) {
        definitions[definition.id] = definition;
        resources[definition.id] = definition.initial;
    }
}

void ResourcesWarehouse::Set(const std::string& resource, int32_t amount) { resources[resource] = amount; }

int32_t ResourcesWarehouse::Get(const std::string& resource) const {
    const auto it = resources.find(resource);
    return it == resources.end() ? 0 : it->second;
}

// The pointer leads into the map itself, so it lasts as long as the entry does, and loading the
// same id again changes the record behind it.
const ResourceStaticModel* ResourcesWarehouse::GetDefinition(const std::string& resource) const {
    const auto it = definitions.find(resource);
    return it == definitions.end() ? nullptr : &it->second;
}

bool ResourcesWarehouse::Spend(const std::string& resource, int32_t amount) {
    // Without this test a negative amount would pass the balance test below and raise the balance.
    if (amount < 0) return false;
    const int32_t held = Get(resource);
    if (held < amount) return false;
    resources[resource] = held - amount;
    return true;
}

bool ResourcesWarehouse::Store(const std::string& resource, int32_t amount) {
    if (amount < 0) return false;
    // The sum is taken in 64 bits, so it cannot overflow before it is clamped: 2147483647 plus 1
    // stays 2147483647.
    resources[resource] = ClampToInt32(static_cast<int64_t>(Get(resource)) + amount);
    return true;
}

int32_t ResourcesWarehouse::GetPremium() const { return Get(GetPremiumId()); }

std::string ResourcesWarehouse::GetPremiumId() const {
    std::string premiumId;
    for (const auto& [id, definition] : definitions) {
        if (definition.premium) premiumId = id;
    }
    return premiumId;
}

int32_t ResourcesWarehouse::CalculateConversionToPremium(const std::string& resource, int32_t amount) const {
    if (amount < 0 || resource == NoResource) return 0;
    const ResourceStaticModel* definition = GetDefinition(resource);
    if (!definition) return 0;
    return definition->interpolate_conversion
               ? InterpolatedValueByRange(amount, definition->premium_conversion_range,
                                          definition->premium_conversion_value)
               : ValueByRange(amount, definition->premium_conversion_range,
                              definition->premium_conversion_value);
}

// With ranges {0, 100, 500} and values {1, 5, 20}, an amount of 250 chooses index 1 and costs 5.
int32_t ResourcesWarehouse::ValueByRange(int32_t amount, const std::vector<int32_t>& ranges,
                                         const std::vector<int32_t>& values) const {
    if (ranges.empty() || values.empty() || amount < ranges[0]) return 0;
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (ranges[i] <= amount && ranges[i] >= ranges[chosen]) chosen = i;  // the later of equal thresholds
    }
    return EntryOr(values, static_cast<int64_t>(chosen), 0);
}

// Prices along a straight line between two table points, rounded up. With ranges {100, 200} and
// values {10, 30}, 50 lies between the origin and the first point and costs 5, 150 costs 20, and
// 300 follows the last slope to 50.
int32_t ResourcesWarehouse::InterpolatedValueByRange(int32_t amount, const std::vector<int32_t>& ranges,
                                                     const std::vector<int32_t>& values) const {
    if (ranges.empty() || values.empty()) return 0;
    std::size_t upper = 0;
    int64_t lowRange = 0;
    int64_t lowValue = 0;
    if (amount >= ranges[0]) {
        // The first threshold above the amount, else the last one: the line keeps its last slope.
        upper = ranges.size() - 1;
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            if (ranges[i] > amount && ranges[i] < ranges[upper]) upper = i;
        }
        std::size_t lower = 0;
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            // Past the last threshold, upper also satisfies the range test; leaving it out keeps
            // two different points to draw the line through.
            if (i != upper && ranges[i] <= amount && ranges[i] >= ranges[lower]) lower = i;
        }
        lowRange = ranges[lower];
        lowValue = EntryOr(values, static_cast<int64_t>(lower), 0);
    }
    const int64_t highRange = ranges[upper];
    const int64_t highValue = EntryOr(values, static_cast<int64_t>(upper), 0);
    if (highRange == lowRange) {
        // Both points are one threshold (a single-threshold table, or equal last thresholds): the line runs
        // from the origin through it instead, and a threshold at 0 is its own price.
        if (highRange == 0) return ClampToInt32(highValue);
        // With the single threshold 100 priced 10, an amount of 250 gives t = 2.5 and costs 25.
        lowRange = 0;
        lowValue = 0;
    }
    const double t = static_cast<double>(amount - lowRange) / static_cast<double>(highRange - lowRange);
    return CeilToInt32(t * static_cast<double>(highValue) + static_cast<double>(lowValue) * (1.0 - t));
}

}  // namespace framework_extras::buildings
