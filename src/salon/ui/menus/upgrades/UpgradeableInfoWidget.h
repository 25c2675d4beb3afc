/*
 * Declares the zone panel and the pool its rows come from. The expected order is injection,
 * initialisation, SetData for a zone, then Refresh, which is repeated whenever the zone's values
 * change. Wired references travel with a clone, while the services, pool, rows and zone belong to
 * each instance.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/pools/InternalPool.h"
#include "core/ui/BaseWidget.h"
#include "platform/di/ContainerHandle.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "salon/ui/menus/upgrades/UpgradeableDataWidget.h"

namespace modules::zones::Primary {
class IZonesSystem;
}
namespace salon::rules {
class UpgradeableZoneController;
}

namespace salon::ui::menus::upgrades {

// The zone panel of the upgrades menu: the zone's picture in its furniture style, its numbered name, its
// level and one data widget per upgrade family.
class UpgradeableInfoWidget : public platform::Cloneable<UpgradeableInfoWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "UpgradeableInfoWidget";
    // Handed to the pool as its size; SetData itself puts no limit on the rows it asks for.
    static constexpr int kPoolSize = 10;
    // Left padding once any upgrade of the zone is a category one; a single such upgrade switches
    // the whole panel from kPlainPadding.
    static constexpr float kCategoriesPadding = 20;
    static constexpr float kPlainPadding = 60;
    template <class V>
    void Describe(V& v) {
        v("_dataWidgetTemplate", dataWidgetTemplate);
        v("_flowLayoutGroup", flowLayoutGroup);
        v("_itemImage", itemImage);
        v("_levelLabel", levelLabel);
        v("_nameLabel", nameLabel);
    }

    // The pool is built from this in InitializeInternal, so a later change does not reach the
    // existing pool.
    platform::Ref<UpgradeableDataWidget> dataWidgetTemplate;
    // Arranges the rows, and its object is passed to the pool as their parent.
    platform::Ref<platform::ui::LayoutGroup> flowLayoutGroup;
    platform::Ref<platform::ui::Image> itemImage;
    platform::Ref<platform::ui::Text> levelLabel;
    platform::Ref<platform::ui::Text> nameLabel;

    UpgradeableInfoWidget() = default;
    // Leaves pool_ null in the clone: if it were shared, disposing one panel would end the pool
    // the other still uses.
    UpgradeableInfoWidget(const UpgradeableInfoWidget& other)
        : Cloneable(other),
          dataWidgetTemplate(other.dataWidgetTemplate),
          flowLayoutGroup(other.flowLayoutGroup),
          itemImage(other.itemImage),
          levelLabel(other.levelLabel),
          nameLabel(other.nameLabel) {}

    void Inject(platform::DiContainer& container) override;

    // Rebuilds all rows, so references taken from DataWidgets() should not be kept across a call.
    // Null leaves the panel without rows.
    void SetData(std::shared_ptr<rules::UpgradeableZoneController> zone);
    // Does nothing without a zone, so the last picture and texts stay in place.
    void Refresh();

    [[nodiscard]] const std::shared_ptr<rules::UpgradeableZoneController>& Zone() const { return zone_; }
    [[nodiscard]] const std::vector<platform::Ref<UpgradeableDataWidget>>& DataWidgets() const {
        return dataWidgets_;
    }
    // The zone's number as its name shows it.
    [[nodiscard]] std::string ZoneNumber() const;

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    // Leaves the pool ready for new rows; SetData uses it as well as DisposeInternal.
    void DespawnAll();
    [[nodiscard]] platform::Ref<UpgradeableDataWidget> SpawnDataWidget();

    platform::ContainerHandle container_;
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
    std::shared_ptr<core::assets::IAssetProvider> assets_;
    std::shared_ptr<platform::Localization> localization_;
    // Null outside the initialised span, which is why spawning and despawning check it.
    std::shared_ptr<core::pools::InternalPool<UpgradeableDataWidget>> pool_;
    // In info order. An entry may no longer be live, so it is reached through Get() and checked.
    std::vector<platform::Ref<UpgradeableDataWidget>> dataWidgets_;
    std::shared_ptr<rules::UpgradeableZoneController> zone_;
};

}  // namespace salon::ui::menus::upgrades
