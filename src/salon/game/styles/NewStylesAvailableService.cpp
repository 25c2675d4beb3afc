/*
 * Tells which styles deserve a new badge by combining the rules' unlock test with a checked mark
 * in the statistics. The query by type needs the styles system, so it answers false until one is
 * attached and after it is gone; the query by style works without it.
 */
#include "salon/game/styles/NewStylesAvailableService.h"

#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "salon/rules/styles/IStylesSystem.h"
#include "salon/rules/styles/StyleController.h"

namespace salon::game {

NewStylesAvailableService::NewStylesAvailableService(
    std::shared_ptr<rules::IStylesSystem> stylesSystem,
    std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statistics)
    : stylesSystem_(stylesSystem), statistics_(std::move(statistics)) {}

// Style "fade" gives "STYLE_CHECKED_fade"; the id's case is kept.
std::string NewStylesAvailableService::CheckedKey(const rules::StyleController& style) {
    return std::string(STYLE_CHECKED_PREFIX) + style.ID();
}

bool NewStylesAvailableService::IsNewStyleAvailableAndUnchecked(rules::eStyleType styleType) const {
    const auto styles = stylesSystem_.lock();
    if (!styles) return false;
    // Uses find, so a type without styles gives false and adds no entry.
    const auto& byType = styles->Styles();
    const auto found = byType.find(styleType);
    if (found == byType.end()) return false;
    for (const auto& style : found->second) {
        if (style && IsNewStyleAvailableAndUnchecked(*style)) return true;
    }
    return false;
}

bool NewStylesAvailableService::IsNewStyleAvailableAndUnchecked(const rules::StyleController& style) const {
    // Level 0 is the first level; a style that cannot be unlocked yet is not new, even if
    // unchecked.
    return style.CanLevelBeUnlocked(0) && !IsStyleChecked(style);
}

void NewStylesAvailableService::SetStyleAsChecked(const rules::StyleController& style, bool isChecked) {
    if (statistics_) statistics_->SetInt(CheckedKey(style), isChecked ? 1 : 0);
}

// Without statistics no style counts as checked, so an unlockable one stays new.
bool NewStylesAvailableService::IsStyleChecked(const rules::StyleController& style) const {
    return statistics_ && statistics_->GetInt(CheckedKey(style)) > 0;
}

}  // namespace salon::game
