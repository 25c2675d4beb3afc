/*
 * Compares each image's index with the category's number and shows only the match; a number
 * outside the list hides every image, and empty references are skipped.
 */
#include "salon/ui/menus/styles/CategoryWidget.h"

#include "platform/objects/GameObject.h"

namespace salon::ui::menus::styles {

void CategoryWidget::SetCategory(rules::eStyleCategory category) {
    category_ = category;
    const int shown = static_cast<int>(category);
    for (std::size_t i = 0; i < categoryLevelImages.size(); ++i) {
        if (const auto image = categoryLevelImages[i].Get())
            image->gameObject()->SetActive(static_cast<int>(i) == shown);
    }
}

}  // namespace salon::ui::menus::styles
