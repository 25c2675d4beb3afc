/*
 * Shows a category by switching on the level image that fits its type, tinting the background and
 * writing the bonus text. The full refresh ends in the percentage-only one, which can also run
 * alone.
 */
#include "salon/ui/menus/upgrades/CategoryEnhancedWidget.h"

#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/objects/GameObject.h"
#include "salon/ui/menus/upgrades/UpgradeTexts.h"

namespace salon::ui::menus::upgrades {

namespace {

// The result is an index into categoryLevelImages, so the two must keep the same order. The -1
// equals no index and therefore hides all the images.
int LevelImageOf(rules::eUpgradeSubSystemType type) {
    switch (type) {
        case rules::eUpgradeSubSystemType::Basic:
            return 0;
        case rules::eUpgradeSubSystemType::Advanced:
            return 1;
        case rules::eUpgradeSubSystemType::Elaborated:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

void CategoryEnhancedWidget::Inject(platform::DiContainer& container) {
    localization_ = container.TryResolve<platform::Localization>();
}

void CategoryEnhancedWidget::Refresh(rules::eUpgradeSubSystemType type, float percentage,
                                     platform::Color color) {
    SubsystemType = type;
    if (const auto background = tabBackgroundImage.Get()) background->color = color;
    const int shown = LevelImageOf(type);
    // Bounded by the images present, so a short list is no problem: Elaborated gives 2, and with
    // only two images both are switched off.
    for (int i = 0; i < static_cast<int>(categoryLevelImages.size()); ++i) {
        if (const auto image = categoryLevelImages[static_cast<std::size_t>(i)].Get())
            image->gameObject()->SetActive(i == shown);
    }
    Refresh(percentage);
}

void CategoryEnhancedWidget::Refresh(float percentage) {
    Percentage = percentage;
    if (const auto label = percentageLabel.Get())
        label->text = UpgradeTexts::Percentage(localization_.get(), percentage);
}

}  // namespace salon::ui::menus::upgrades
