/*
 * Loads gacha definitions and turns a launch into a JSON list of rolled prizes. SetDefinition
 * fills the category and chest maps; Launch then picks a chest, has CanRoll check it, rolls its
 * lines in order and finally adjusts the forced quantities. The order matters, because rolling
 * changes the loaded chest and relies on the lookups and indexes CanRoll has checked. All draws
 * come from the one random source, so a scripted source determines the whole result.
 */
#include "framework_extras/gacha/GachaController.h"

#include <algorithm>

#include "core/json/IJsonSystemJson.h"
#include "framework_extras/gacha/DefaultGachaRandom.h"
#include "framework_extras/gacha/PrizeResult.h"
#include "framework_extras/json/StandaloneJsonSystem.h"
#include "platform/log/Log.h"

namespace framework_extras::gacha {

namespace {

// The most draws made for one roll before a duplicate is accepted.
constexpr int MaxAttempts = 15;

struct GachaDefinition {
    std::map<std::string, std::vector<PrizeCategory>> categories;
    std::map<std::string, std::vector<Chest>> gachas;

    template <class V>
    void Describe(V& v) {
        v("categories", categories);
        v("gachas", gachas);
    }
};

// Quantity and highlight are ignored: the same prize with a different amount still counts as a
// duplicate.
bool IsDuplicate(const std::vector<PrizeResult>& results, const PrizeResult& candidate) {
    return std::any_of(results.begin(), results.end(), [&](const PrizeResult& kept) {
        return kept.type == candidate.type && kept.json == candidate.json;
    });
}

}  // namespace

GachaController::GachaController(std::shared_ptr<IGachaRandom> random)
    : random_(random ? std::move(random) : std::make_shared<DefaultGachaRandom>()) {}

bool GachaController::SetDefinition(std::string_view json) {
    const json::StandaloneJsonSystem jsonSystem;
    const auto read = jsonSystem.DeserializeObject<GachaDefinition>(json);
    // The text is read twice, once into typed records and once as a raw tree for `definition`.
    // Both must succeed before any member changes.
    const auto document = read ? jsonSystem.DeserializeObject<core::json::Json>(json) : nullptr;
    if (!read || !document) {
        platform::Log::Error(
            "GachaController: the gacha definition is not a document of categories and gachas");
        return false;
    }
    for (auto& [name, prizes] : read->categories) categories[name].prizes = std::move(prizes);
    for (auto& [name, chests] : read->gachas) gachas[name] = std::move(chests);
    definition = std::move(*document);
    return true;
}

Chest* GachaController::GetRandomChest(const std::string& gachaName) {
    const auto it = gachas.find(gachaName);
    if (it == gachas.end()) return nullptr;
    std::vector<Chest>& chests = it->second;
    int64_t sum = 0;
    for (const Chest& chest : chests) sum += chest.weight;
    if (sum <= 0) return nullptr;
    const int32_t r = Random(*random_, sum);
    int64_t running = 0;
    for (Chest& chest : chests) {
        running += chest.weight;
        // With weights 10, 30 and 60 the sum is 100; a draw of 25 is not below 10 but is below 40,
        // so the second chest wins. A chest of weight 0 adds nothing to the running sum and is
        // never picked.
        if (r < running) return &chest;
    }
    return nullptr;  // only reachable with negative weights
}

bool GachaController::CanRoll(const std::string& gachaName, const Chest& chest) const {
    const auto refuse = [&](const std::string& why) {
        platform::Log::Error("GachaController: gacha " + gachaName + " cannot roll chest " + chest.id + ": " +
                             why);
        return false;
    };
    for (std::size_t k = 0; k < chest.prizes.size(); ++k) {
        const PrizeChest& line = chest.prizes[k];
        if (line.qty <= 0) continue;  // never rolls, so needs nothing
        const auto category = categories.find(line.category);
        if (category == categories.end() || category->second.prizes.empty())
            return refuse("line " + std::to_string(k + 1) + " draws from the missing or empty category \"" +
                          line.category + "\"");
        if (line.force_qty.empty()) return refuse("line " + std::to_string(k + 1) + " has no quantity range");
    }
    // The columns are read only for a positive total, so they are checked only then.
    if (chest.force_total > 0) {
        for (const int32_t column : chest.force_qty_columns) {
            if (column < 1 || static_cast<std::size_t>(column) > chest.prizes.size())
                return refuse("forced column " + std::to_string(column) + " is not one of its " +
                              std::to_string(chest.prizes.size()) + " lines");
        }
    }
    return true;
}

std::optional<std::string> GachaController::Launch(const std::string& gachaName) {
    // An unknown name returns quietly; the refusals below are logged.
    if (!gachas.contains(gachaName)) return std::nullopt;
    Chest* chest = GetRandomChest(gachaName);
    if (!chest) {
        platform::Log::Error("GachaController: gacha " + gachaName +
                             " has no chest to pick: its weights add up to 0");
        return std::nullopt;
    }
    // Must precede the first roll: it keeps categories.at from throwing and the forced columns
    // within bounds, and a refused chest keeps its counts.
    if (!CanRoll(gachaName, *chest)) return std::nullopt;

    std::vector<PrizeResult> results;
    // Column k holds the positions in `results` of line k's rolls, the latest first; a roll kept after
    // MaxAttempts duplicates stays out of it.
    std::vector<std::vector<std::size_t>> columns(chest->prizes.size() + 1);
    for (std::size_t k = 1; k <= chest->prizes.size(); ++k) {
        PrizeChest& line = chest->prizes[k - 1];
        if (line.qty <= 0) continue;
        const Category& category = categories.at(line.category);
        // A probability of 0.25 passes for draws 0 to 2499 out of 10000. The first failed draw
        // ends the line, so three rolls at 0.5 all happen only one time in eight.
        while (static_cast<double>(Random(*random_, 10000)) < line.probability * 10000.0) {
            PrizeResult kept;
            bool unique = false;
            for (int attempt = 0; attempt < MaxAttempts && !unique; ++attempt) {
                // Each attempt draws prize, choice and quantity afresh; if all are duplicates, the
                // last one is kept.
                kept = PrizeResult(line, category, *random_);
                unique = !IsDuplicate(results, kept);
            }
            results.push_back(std::move(kept));
            // Inserting at the front keeps the latest roll first. Duplicates left out here neither
            // count towards the forced total nor get adjusted.
            if (unique) columns[k].insert(columns[k].begin(), results.size() - 1);
            // A kept duplicate uses up a roll too.
            if (--line.qty <= 0) break;
        }
    }

    if (chest->force_total > 0) {
        int64_t sum = 0;
        for (const int32_t column : chest->force_qty_columns) {
            for (const std::size_t index : columns[static_cast<std::size_t>(column)])
                sum += results[index].value;
        }
        // Move each result towards the total within its own range, the first listed column's latest roll
        // first; what no range can absorb is dropped.
        int64_t remainder = chest->force_total - sum;
        // For a total of 10 with rolls 3 (range 1-5) and 4 (range 1-8), the remainder is 3: the
        // first rises to its limit 5, leaving 1, and the second becomes 5.
        for (const int32_t column : chest->force_qty_columns) {
            for (const std::size_t index : columns[static_cast<std::size_t>(column)]) {
                if (remainder == 0) break;
                PrizeResult& result = results[index];
                const int64_t wanted = result.value + remainder;
                const int64_t placed = remainder < 0 ? std::max<int64_t>(wanted, result.min)
                                                     : std::min<int64_t>(wanted, result.max);
                remainder = wanted - placed;
                result.value = static_cast<int32_t>(placed);
            }
        }
    }

    const json::StandaloneJsonSystem jsonSystem;
    return jsonSystem.SerializeObject(results);
}

// Edits only the loaded categories, not `definition`. A category emptied this way makes CanRoll
// refuse chests whose active lines draw from it.
void GachaController::RemoveJsonFromCategoriesPrizes(const std::string& json) {
    for (auto& [name, category] : categories) category.RemoveJsonFromPrizes(json);
}

}  // namespace framework_extras::gacha
