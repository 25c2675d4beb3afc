/*
 * Declares a list element that needs three steps before it shows anything useful: injection of its
 * services, SetData and Refresh. Refresh returns at once without an upgrade, and without a
 * localization it writes the text keys themselves. The click subscription lives in a slot that is
 * filled on subscribing and emptied on unsubscribing.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/BaseWidget.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "salon/rules/zones/upgrades/UpgradeEnums.h"
#include "salon/ui/framework/buttons/UpgradeButton.h"

namespace core::assets {
class IAssetProvider;
}
namespace platform {
class Localization;
}
namespace salon::rules {
class UpgradeController;
}

namespace salon::ui::menus::upgrades {

class IUpgradesMenuEventsListener;

// One upgrade of the list: locked or open, its icon, texts, progress to the next threshold and the upgrade
// button, which buys a level per click (again and again while held) as long as it stays interactable.
class UpgradeElementWidget : public platform::Cloneable<UpgradeElementWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "UpgradeElementWidget";
    // Stem of the button's name, to which SetButtonName adds the index.
    static constexpr const char* kButtonName = "UpgradeElementButton";
    template <class V>
    void Describe(V& v) {
        v("_lockedGroup", lockedGroup);
        v("_unlockedGroup", unlockedGroup);
        v("_upgradeButton", upgradeButton);
        v("_itemImage", itemImage);
        v("_levelSlider", levelSlider);
        v("_nameLabels", nameLabels);
        v("_levelLabel", levelLabel);
        v("_descriptionLabel", descriptionLabel);
        v("_nextLevelLabel", nextLevelLabel);
        v("_nextPercentageLabel", nextPercentageLabel);
        v("_sliderParticles", sliderParticles);
    }

    // Refresh switches this group and the next one in opposition, so a drawn element shows one of
    // them and never both.
    platform::Ref<platform::ui::CanvasGroup> lockedGroup;
    platform::Ref<platform::ui::CanvasGroup> unlockedGroup;
    platform::Ref<framework::UpgradeButton> upgradeButton;
    platform::Ref<platform::ui::Image> itemImage;
    // Filled from the upgrade's threshold experience, not from its level.
    platform::Ref<platform::ui::Slider> levelSlider;
    // All of these get the same name text at each Refresh.
    std::vector<platform::Ref<platform::ui::Text>> nameLabels;
    platform::Ref<platform::ui::Text> levelLabel;
    platform::Ref<platform::ui::Text> descriptionLabel;
    platform::Ref<platform::ui::Text> nextLevelLabel;
    platform::Ref<platform::ui::Text> nextPercentageLabel;
    platform::Ref<platform::ui::ParticleEffect> sliderParticles;

    // The type last given to Filter. It keeps its old value when Filter returns early for lack of
    // a game object or an upgrade.
    rules::eUpgradeSystemType FilteredCutType = rules::eUpgradeSystemType::Global;

    UpgradeElementWidget() = default;
    // Copies the widget references alone. The upgrade, the services, the filter type and the click
    // subscription start at their defaults, so a clone must be injected, given its data and
    // subscribed on its own.
    UpgradeElementWidget(const UpgradeElementWidget& other)
        : Cloneable(other),
          lockedGroup(other.lockedGroup),
          unlockedGroup(other.unlockedGroup),
          upgradeButton(other.upgradeButton),
          itemImage(other.itemImage),
          levelSlider(other.levelSlider),
          nameLabels(other.nameLabels),
          levelLabel(other.levelLabel),
          descriptionLabel(other.descriptionLabel),
          nextLevelLabel(other.nextLevelLabel),
          nextPercentageLabel(other.nextPercentageLabel),
          sliderParticles(other.sliderParticles) {}

    void Inject(platform::DiContainer& container) override;
    // Takes the services directly; Inject resolves the same three from the container and passes
    // them here.
    void InjectServices(std::shared_ptr<IUpgradesMenuEventsListener> listener,
                        std::shared_ptr<core::assets::IAssetProvider> assets,
                        std::shared_ptr<platform::Localization> localization);

    // Stores the upgrade without drawing it. Null is accepted, and a later Refresh then leaves the
    // widgets with their previous content.
    void SetData(std::shared_ptr<rules::UpgradeController> upgrade) { upgrade_ = std::move(upgrade); }
    void Refresh();
    // Shown for upgrades of neither hair nor beard, and for those of the filtered type.
    void Filter(rules::eUpgradeSystemType type);
    void SetButtonName(int index);

    // Returns the upgrade held, or null before SetData. It is a reference to the member, so copy
    // the pointer to keep the upgrade past the next SetData.
    [[nodiscard]] const std::shared_ptr<rules::UpgradeController>& Zone() const { return upgrade_; }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override { buttonClick_.Unsubscribe(); }

  private:
    void OnUpgradeButtonClicked();
    [[nodiscard]] std::string Format(const std::string& key, const std::string& argument) const;

    // May be null, in which case a click asks for no purchase.
    std::shared_ptr<IUpgradesMenuEventsListener> listener_;
    std::shared_ptr<core::assets::IAssetProvider> assets_;
    std::shared_ptr<platform::Localization> localization_;
    // Shared with the caller; the click handler takes a copy of it for the length of the purchase
    // call.
    std::shared_ptr<rules::UpgradeController> upgrade_;
    platform::SubscriptionSlot buttonClick_;
};

}  // namespace salon::ui::menus::upgrades
