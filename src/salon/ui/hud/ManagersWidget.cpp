/*
 * Works out which manager kinds are hired and switches the badge between hidden, one-resource and
 * combined layouts. Inject gathers the services; Refresh then queries them, stores the three state
 * flags the getters return, and sets groups, sprites and label text from those flags. Figure turns
 * a manager's static record into the label text, and DeviceNumber gives it the player's number
 * format. The badge changes when Refresh is called, so Inject has to run before it for the result
 * to reflect real managers.
 */
#include "salon/ui/hud/ManagersWidget.h"

#include "core/colors/IColorLibrary.h"
#include "core/formatting/IntExtensions.h"
#include "modules/managers/Primary/IManagerService.h"
#include "modules/managers/Secondary/IManagerStaticModelsService.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/log/TextForm.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/shop/IShopItemAvailabilityService.h"

namespace salon::ui::hud {

namespace {

// An unset reference is skipped, so a scene may leave out either group.
void SetActive(const platform::Ref<platform::ui::CanvasGroup>& group, bool active) {
    if (auto* live = group.Get()) live->gameObject()->SetActive(active);
}

void SetSprite(const platform::Ref<platform::ui::Image>& image, const std::string& sprite) {
    if (auto* live = image.Get()) live->sprite = sprite;
}

// The number as the device writes it by default: its shortest form, with the culture's decimal separator.
std::string DeviceNumber(float value, const platform::Localization* localization) {
    // The text arrives with '.' and '-', which are swapped for the culture's own signs: 1.5
    // becomes "1,5" where the decimal separator is a comma. Without localization the plain form is
    // kept.
    std::string text = platform::ToText(value);
    if (!localization) return text;
    const auto& format = core::IntExtensions::GetCurrentCultureInfo(*localization).numberFormat;
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, format.decimalSeparator);
    if (!text.empty() && text.front() == '-') text.replace(0, 1, format.negativeSign);
    return text;
}

}  // namespace

// A new authored field has to be added to this list as well as to Describe; left out here, a copy
// would silently start with the field's default.
ManagersWidget::ManagersWidget(const ManagersWidget& other)
    : Cloneable(other),
      hasNoBonusBackgroundSprite(other.hasNoBonusBackgroundSprite),
      hasBonusBackgroundSprite(other.hasBonusBackgroundSprite),
      moneyTabSprite(other.moneyTabSprite),
      reputationTabSprite(other.reputationTabSprite),
      moneyIconSprite(other.moneyIconSprite),
      reputationIconSprite(other.reputationIconSprite),
      oneManagerGroup(other.oneManagerGroup),
      bothManagerGroup(other.bothManagerGroup),
      oneResourceTabImage(other.oneResourceTabImage),
      oneResourceIconImage(other.oneResourceIconImage),
      bothBackgroundImage(other.bothBackgroundImage),
      oneValueLabel(other.oneValueLabel),
      bothValueLabel(other.bothValueLabel),
      showAsPercentage(other.showAsPercentage) {}

// A service may be null after this. The code that uses these pointers tests them first and falls
// back to no manager, no pack, white text or unlocalized digits.
void ManagersWidget::Inject(platform::DiContainer& container) {
    managerService_ = container.TryResolve<modules::managers::Primary::IManagerService>();
    managerStaticModels_ = container.TryResolve<modules::managers::Secondary::IManagerStaticModelsService>();
    shopItemAvailability_ = container.TryResolve<rules::IShopItemAvailabilityService>();
    colorLibrary_ = container.TryResolve<core::IColorLibrary>();
    localization_ = container.TryResolve<platform::Localization>();
}

bool ManagersWidget::HasManager(const std::string& id) const {
    return managerService_ && managerService_->HasManager(id);
}

void ManagersWidget::Refresh() {
    // Either id of a kind is enough, so PROFITS_MANAGER_1 or PROFITS_MANAGER_2 alone sets the
    // money flag.
    moneyManager_ = HasManager(std::string(MONEY_MANAGER_PREFIX) + "1") ||
                    HasManager(std::string(MONEY_MANAGER_PREFIX) + "2");
    reputationManager_ = HasManager(std::string(REPUTATION_MANAGER_PREFIX) + "1") ||
                         HasManager(std::string(REPUTATION_MANAGER_PREFIX) + "2");
    // The pack stops being offered once enough of its managers are hired.
    hasPack_ = shopItemAvailability_ && !shopItemAvailability_->ArePacksAvailables();

    // The three flags are already stored here, so the getters stay current even when the badge is
    // hidden. Each branch below sets both groups, which keeps a layout from an earlier refresh
    // from staying on screen.
    if (!moneyManager_ && !reputationManager_) {
        SetActive(oneManagerGroup, false);
        SetActive(bothManagerGroup, false);
        return;
    }
    if (moneyManager_ && reputationManager_) {
        SetActive(oneManagerGroup, false);
        SetActive(bothManagerGroup, true);
        SetSprite(bothBackgroundImage, hasPack_ ? hasBonusBackgroundSprite : hasNoBonusBackgroundSprite);
        if (auto* label = bothValueLabel.Get()) {
            label->color = colorLibrary_ ? colorLibrary_->GetAssociatedColor(hasPack_ ? TEXT_WITH_PACK_COLOR
                                                                                      : TEXT_NO_PACK_COLOR)
                                         : platform::Color::White();
            // Owning the pack moves the figure from record PROFITS_MANAGER_1 to PROFITS_MANAGER_2.
            label->text = Figure(std::string(MONEY_MANAGER_PREFIX) + (hasPack_ ? "2" : "1"));
        }
        return;
    }
    // Exactly one flag is true from here on, so a false moneyManager_ means reputation.
    SetActive(oneManagerGroup, true);
    SetActive(bothManagerGroup, false);
    SetSprite(oneResourceTabImage, moneyManager_ ? moneyTabSprite : reputationTabSprite);
    SetSprite(oneResourceIconImage, moneyManager_ ? moneyIconSprite : reputationIconSprite);
    // The badge shows the first money manager's figure whichever kind is hired.
    if (auto* label = oneValueLabel.Get()) label->text = Figure(std::string(MONEY_MANAGER_PREFIX) + "1");
}

std::string ManagersWidget::Figure(const std::string& managerId) const {
    const auto record =
        managerStaticModels_ ? managerStaticModels_->FindManagerStaticModel(managerId) : nullptr;
    if (!record) platform::Log::Warning("#UI# No manager record '" + managerId + "'; its figure reads as 0");
    const float value = record ? record->value : 0.0f;
    // A record value of 0.5 gives "x1.5", or "x50" as a percentage. A missing record counts as 0
    // and gives "x1" or "x0".
    return "x" + DeviceNumber(showAsPercentage ? value * 100.0f : value + 1.0f, localization_.get());
}

}  // namespace salon::ui::hud
