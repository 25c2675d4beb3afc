#pragma once

#include <memory>
#include <vector>

#include "modules/zones/ZoneController.h"
#include "platform/objects/Ref.h"
#include "salon/rules/zones/IZoneQueueConditionsController.h"
#include "salon/rules/zones/Secondary/IVeskoZoneView.h"
#include "salon/rules/zones/Secondary/IZoneFlashOfferView.h"
#include "salon/rules/zones/VeskoZoneModel.h"
#include "salon/rules/zones/ZoneAssignedPeopleSubController.h"
#include "salon/rules/zones/ZoneFlashOfferSubController.h"
#include "salon/rules/zones/ZoneStyleSubController.h"
#include "salon/rules/zones/upgrades/Secondary/IUpgradeEventsListener.h"
#include "salon/rules/zones/upgrades/UpgradesService.h"

namespace salon::rules {

// What the salon's own sub-controllers work with; any may be missing (that step is skipped).
struct VeskoZoneServices {
    std::shared_ptr<Secondary::IZoneFlashOfferViewsPool> flashOfferViewsPool;
    std::shared_ptr<UpgradesService> upgradesService;                           // upgradeable zones
    std::shared_ptr<Secondary::IUpgradesEventsListenerProxy> upgradesListener;  // optional
};

// A salon zone: the module's zone with the people assigned to it, its furniture style and the bubble of
// its premium-style flash offer. It redraws its children only when its visual level changes or a redraw
// is forced.
class VeskoZoneController : public modules::zones::ZoneController {
  public:
    VeskoZoneController(std::shared_ptr<VeskoZoneModel> model,
                        std::shared_ptr<modules::zones::Secondary::IZoneSettings> settings,
                        std::shared_ptr<const modules::zones::ZoneSubControllerFactories> factories,
                        std::shared_ptr<const VeskoZoneServices> services);

    [[nodiscard]] const std::shared_ptr<VeskoZoneModel>& veskoModel() const { return veskoModel_; }
    [[nodiscard]] const VeskoZoneStaticModel& StaticModel() const { return *veskoModel_->zoneStaticModel; }
    [[nodiscard]] eZoneType ZoneType() const { return veskoModel_->ZoneType(); }
    [[nodiscard]] const platform::Ref<Secondary::IVeskoZoneView>& View() const { return view_; }

    // Null before Initialize and after Dispose.
    [[nodiscard]] ZoneAssignedPeopleSubController* AssignedPeople() const { return assignedPeople_.get(); }
    [[nodiscard]] ZoneStyleSubController* Style() const { return style_.get(); }
    [[nodiscard]] ZoneFlashOfferSubController* FlashOffer() const { return flashOffer_.get(); }

    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override;
    void ShowViewCurrentLevel() override;

    [[nodiscard]] bool IsUsable() const { return IsBuilt(); }
    [[nodiscard]] virtual bool IsSelectable() const;
    [[nodiscard]] virtual bool IsUnlocked() const;
    // The condition a queue of this zone dequeues by: always, unless the zone decides otherwise.
    [[nodiscard]] virtual std::shared_ptr<IZoneQueueConditionsController> CreateQueueCondition() {
        return std::make_shared<DefaultZoneQueueConditionsController>();
    }

    // This zone's slots first, then each salon child zone's, depth first.
    [[nodiscard]] std::shared_ptr<modules::zones::SlotController> FindSlotInHierarchy(
        const modules::zones::ZoneSlotsSubController::Filter& filter) const;
    [[nodiscard]] std::vector<std::shared_ptr<modules::zones::SlotController>> FindSlotsInHierarchy(
        const modules::zones::ZoneSlotsSubController::Filter& filter) const;
    // The salon zones among the direct children, in child order.
    [[nodiscard]] std::vector<std::shared_ptr<VeskoZoneController>> SalonChildren() const;

  protected:
    void BindViewInternal(const platform::Ref<modules::zones::Secondary::IZoneView>& view) override;
    void UnbindViewInternal() override { view_.Reset(); }
    // The level the view shows: the model's.
    [[nodiscard]] virtual int ViewLevel() const { return model()->level; }
    // The view shows ViewLevel; the children redraw when the visual level changed or a redraw is forced.
    void ShowLevelAndRedrawChildren();

    std::shared_ptr<const VeskoZoneServices> services_;

  private:
    std::shared_ptr<VeskoZoneModel> veskoModel_;
    platform::Ref<Secondary::IVeskoZoneView> view_;
    std::shared_ptr<ZoneAssignedPeopleSubController> assignedPeople_;
    std::shared_ptr<ZoneStyleSubController> style_;
    std::shared_ptr<ZoneFlashOfferSubController> flashOffer_;
};

}  // namespace salon::rules
