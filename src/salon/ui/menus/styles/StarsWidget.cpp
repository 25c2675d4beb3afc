/*
 * Shows the first images by index up to an amount clamped to 1..3, so a locked style's level -1,
 * passed as 0, still shows one star.
 */
#include "salon/ui/menus/styles/StarsWidget.h"

#include <algorithm>

namespace salon::ui::menus::styles {

void StarsWidget::SetStars(int amount) {
    starsAmount_ = std::clamp(amount, 1, kMaxStars);
    for (std::size_t i = 0; i < starImages.size(); ++i) {
        if (const auto image = starImages[i].Get())
            image->gameObject()->SetActive(static_cast<int>(i) < starsAmount_);
    }
    if (const auto group = completedStarsGroup.Get()) group->SetActive(starsAmount_ == kMaxStars);
}

}  // namespace salon::ui::menus::styles
