/*
 * Creates modifiers from numbers or from text. Parse picks the kind from the first character, "%"
 * for a percentage, "*" for a multiplication and anything else for an addition, then reads the
 * rest as a number. Subtractions are additions or multiplications with the value negated, so there
 * is no separate class for them.
 */
#include "data/records/stats/StatModifierFactory.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "data/records/stats/AddStatModifier.h"
#include "data/records/stats/MultiplyStatModifier.h"
#include "data/records/stats/NullModifier.h"
#include "data/records/stats/PercentageStatModifier.h"
#include "data/records/stats/RoundedPercentageStatModifier.h"
#include "platform/log/Log.h"

namespace data::records::stats {

namespace {

// Returns a view into the given text, which must outlive it; text made only of blanks gives an
// empty view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A finite decimal number filling the whole text (blanks around it allowed, a leading "+" too).
std::optional<float> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars does not accept a leading plus sign, so it is dropped here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "12abc". A value out of float range comes back as an error, while "inf" and "nan" parse and
    // are caught by the finite check.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::shared_ptr<StatModifier> StatModifierFactory::CreateAddModifier(const StatType& type, std::string id,
                                                                     float value, bool permanent,
                                                                     EStatValueType valueType) {
    return std::make_shared<AddStatModifier>(type, std::move(id), value, permanent, valueType);
}

std::shared_ptr<StatModifier> StatModifierFactory::CreateMultModifier(const StatType& type, std::string id,
                                                                      float value, bool permanent,
                                                                      EStatValueType valueType) {
    return std::make_shared<MultiplyStatModifier>(type, std::move(id), value, permanent, valueType);
}

// A value of 5 becomes an add of -5, so un-applying it adds 5 back.
std::shared_ptr<StatModifier> StatModifierFactory::CreateSubModifier(const StatType& type, std::string id,
                                                                     float value, bool permanent,
                                                                     EStatValueType valueType) {
    return CreateAddModifier(type, std::move(id), -value, permanent, valueType);
}

// A value of 0.25 becomes a multiply by -0.25, which takes a quarter of the previous level's value
// off the target level.
std::shared_ptr<StatModifier> StatModifierFactory::CreateSubMultModifier(const StatType& type, std::string id,
                                                                         float value, bool permanent,
                                                                         EStatValueType valueType) {
    return CreateMultModifier(type, std::move(id), -value, permanent, valueType);
}

// The result is never null: text that is no number yields the shared NullModifier. Modifiers made
// here have an empty ID. `round` matters only for percentages.
std::shared_ptr<StatModifier> StatModifierFactory::Parse(std::string_view v, const StatType& type,
                                                         bool permanent, bool round,
                                                         EStatValueType valueType) {
    std::string text(v);
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    // The prefix must be the very first character: "% 15" is read as 15 percent, but " %15" has a
    // blank in front, counts as an addition and fails as a number.
    const bool percentage = !text.empty() && text.front() == '%';
    const bool multiplication = !text.empty() && text.front() == '*';
    const auto value = ParseNumber(std::string_view(text).substr(percentage || multiplication ? 1 : 0));
    if (!value) {
        platform::Log::Warning("#Stats# Modifier value \"" + std::string(v) + "\" of " + type.Name() +
                               " is not a number");
        return NullModifier::Instance();
    }
    // Percentages go to level Modified whatever `valueType` says, so they are a share of the
    // equipped value; the two kinds below use the level given.
    if (percentage) {
        if (round)
            return std::make_shared<RoundedPercentageStatModifier>(type, "", *value, permanent,
                                                                   EStatValueType::Modified);
        return std::make_shared<PercentageStatModifier>(type, "", *value, permanent,
                                                        EStatValueType::Modified);
    }
    if (multiplication) return CreateMultModifier(type, "", *value, permanent, valueType);
    return CreateAddModifier(type, "", *value, permanent, valueType);
}

}  // namespace data::records::stats
