/*
 * Counts the unlocked styles across all the types that the styles system lists, skipping null
 * entries.
 */
#include "salon/game/economy/MarketingStylesService.h"

#include "salon/rules/styles/IStylesSystem.h"

namespace salon::game::economy {

int MarketingStylesService::UnlockedStylesCount() const {
    int count = 0;
    if (!styles_) return count;
    for (const auto& [type, styles] : styles_->Styles())
        for (const auto& style : styles)
            if (style && style->IsUnlocked()) ++count;
    return count;
}

}  // namespace salon::game::economy
