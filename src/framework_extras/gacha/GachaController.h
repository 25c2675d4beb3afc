#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/Json.h"
#include "framework_extras/gacha/Category.h"
#include "framework_extras/gacha/Chest.h"
#include "framework_extras/gacha/IGachaRandom.h"

namespace framework_extras::gacha {

// Rolls prizes from a definition document with "categories" (name -> prizes) and "gachas" (name -> chests
// in pick order). A launch picks one chest by weight and rolls each of its prize lines, avoiding prizes
// already drawn in the launch, then brings the forced columns to their total. Rolling counts each line's
// `qty` down in the loaded definition; SetDefinition with the same text restores the counts.
class GachaController {
  public:
    core::json::Json definition;
    std::map<std::string, Category> categories;
    std::map<std::string, std::vector<Chest>> gachas;

    // Without a source the controller draws from its own generator seeded by the platform.
    explicit GachaController(std::shared_ptr<IGachaRandom> random = nullptr);

    // Reads the document; names it holds replace earlier entries, others keep theirs. A document that is
    // not such an object is logged and changes nothing (false).
    bool SetDefinition(std::string_view json);
    // The results as compact JSON text ("[]" when nothing was rolled); none when no gacha has the name, or
    // (logged, changing nothing) when the picked chest cannot be rolled: its weights add up to 0 or less,
    // a line that rolls names a missing or empty category or has no quantity range, or a forced column
    // lies outside its lines.
    std::optional<std::string> Launch(const std::string& gachaName);
    // The weighted pick; none for an unknown name or weights that add up to 0 or less.
    Chest* GetRandomChest(const std::string& gachaName);
    void RemoveJsonFromCategoriesPrizes(const std::string& json);

  private:
    bool CanRoll(const std::string& gachaName, const Chest& chest) const;

    std::shared_ptr<IGachaRandom> random_;
};

}  // namespace framework_extras::gacha
