#include "server/routes/Prices.h"

#include <cmath>
#include <vector>

#include "server/routes/Accounts.h"

namespace server::routes {

namespace {

std::int64_t EntryOr(const std::vector<int>& list, std::size_t index) {
    return index < list.size() ? list[index] : 0;
}

// The value of the highest threshold the amount reaches (the later of equal thresholds); 0 below the first.
std::int64_t StepValue(std::int64_t amount, const std::vector<int>& ranges, const std::vector<int>& values) {
    if (ranges.empty() || values.empty() || amount < ranges[0]) return 0;
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (ranges[i] <= amount && ranges[i] >= ranges[chosen]) chosen = i;
    }
    return EntryOr(values, chosen);
}

// The line between the thresholds around the amount, rounded up; past the last threshold the line keeps
// its last slope, and one threshold alone draws the line from the origin.
std::int64_t InterpolatedValue(std::int64_t amount, const std::vector<int>& ranges,
                               const std::vector<int>& values) {
    if (ranges.empty() || values.empty()) return 0;
    std::size_t upper = 0;
    std::int64_t lowRange = 0;
    std::int64_t lowValue = 0;
    if (amount >= ranges[0]) {
        upper = ranges.size() - 1;
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            if (ranges[i] > amount && ranges[i] < ranges[upper]) upper = i;
        }
        std::size_t lower = 0;
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            if (i != upper && ranges[i] <= amount && ranges[i] >= ranges[lower]) lower = i;
        }
        lowRange = ranges[lower];
        lowValue = EntryOr(values, lower);
    }
    const std::int64_t highRange = ranges[upper];
    const std::int64_t highValue = EntryOr(values, upper);
    if (highRange == lowRange) {
        if (highRange == 0) return highValue;
        lowRange = 0;
        lowValue = 0;
    }
    const double t = static_cast<double>(amount - lowRange) / static_cast<double>(highRange - lowRange);
    return static_cast<std::int64_t>(
        std::ceil(t * static_cast<double>(highValue) + static_cast<double>(lowValue) * (1.0 - t)));
}

bool IsNoResource(const std::string& resource) {
    return resource.empty() || resource == "-" || resource == "none";
}

}  // namespace

bool Pay(RouteContext& context, const std::optional<std::string>& resource, std::int64_t amount) {
    if (!resource || IsNoResource(*resource) || amount <= 0) return true;
    if (context.store.Resource(context.userId, *resource) < amount) return false;
    AddResource(context, context.userId, *resource, -amount);
    return true;
}

std::int64_t PremiumPrice(RouteContext& context, const std::string& resource, std::int64_t amount) {
    if (amount < 0 || IsNoResource(resource)) return 0;
    const auto& resources = context.document.Tables().resources;
    const auto found = resources.find(resource);
    if (found == resources.end()) return 0;
    const auto& definition = found->second;
    const std::int64_t price =
        definition.interpolate_conversion
            ? InterpolatedValue(amount, definition.premium_conversion_range,
                                definition.premium_conversion_value)
            : StepValue(amount, definition.premium_conversion_range, definition.premium_conversion_value);
    return std::max<std::int64_t>(price, 0);
}

bool PayPremium(RouteContext& context, std::int64_t amount) {
    if (amount <= 0) return true;
    const auto premium = context.document.PremiumResourceId();
    return premium && Pay(context, premium, amount);
}

}  // namespace server::routes
