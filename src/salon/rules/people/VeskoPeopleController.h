#pragma once

#include <memory>
#include <string>

#include "core/fsm/IFsmController.h"
#include "modules/people/PeopleController.h"
#include "platform/objects/Ref.h"
#include "salon/rules/people/VeskoPeopleModel.h"
#include "salon/rules/people/VeskoPeopleSubControllerFactories.h"

namespace platform {
class DiContainer;
}
namespace modules::queue::Secondary {
class IQueueElement;
}

namespace salon::rules {

class PeopleEmoteSubController;
class PeopleQueueSubController;
class PeopleSlotSubController;
class PeopleZoneAssociatedSubController;
class VeskoPeopleView;
namespace Secondary {
class IPeopleVisualBlueprintsService;
}

// A salon person: the module's person with queue, slot, zone and bubble sub-controllers, a visual
// template chosen when it is placed in the world, and its behaviour machine started and stopped. Handed to
// its machine as the machine's references. Made with std::make_shared; clients, employees, actors and
// prop people derive from it.
class VeskoPeopleController : public modules::people::PeopleController, public core::fsm::IFsmController {
  public:
    VeskoPeopleController(std::unique_ptr<VeskoPeopleModel> model, Services services);
    ~VeskoPeopleController() override;

    // The visual template port and the sub-controller factories; without bound factories the
    // sub-controllers are injected from this container.
    virtual void Inject(platform::DiContainer& container);

    [[nodiscard]] VeskoPeopleModel& veskoModel() { return static_cast<VeskoPeopleModel&>(model()); }
    [[nodiscard]] const VeskoPeopleModel& veskoModel() const {
        return static_cast<const VeskoPeopleModel&>(model());
    }

    // None before Initialize and after Dispose.
    [[nodiscard]] const std::shared_ptr<PeopleQueueSubController>& Queue() const { return queue_; }
    [[nodiscard]] const std::shared_ptr<PeopleSlotSubController>& Slot() const { return slot_; }
    [[nodiscard]] const std::shared_ptr<PeopleZoneAssociatedSubController>& ZoneAssociated() const {
        return zoneAssociated_;
    }
    [[nodiscard]] const std::shared_ptr<PeopleEmoteSubController>& Emote() const { return emote_; }
    [[nodiscard]] std::shared_ptr<modules::queue::Secondary::IQueueElement> QueueListener() const;
    // The view as a salon view; none while the person is not in the world.
    [[nodiscard]] platform::Ref<VeskoPeopleView> View() const;

    void RestartThinking();
    // Disables the person's machine, when it has one.
    void StopThinking();
    void StartThinking();

    [[nodiscard]] const std::shared_ptr<Secondary::IPeopleVisualBlueprintsService>& VisualBlueprints() const {
        return visualBlueprints_;
    }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SpawnInWorldInternal() override;

    // Asks the view to make its template loader.
    virtual void InitializeBlueprintloader();
    // GenerateRandomVisual() with two digits at least ("07", "12").
    [[nodiscard]] virtual std::string GetVisualSuffix();
    [[nodiscard]] virtual int GenerateRandomVisual();

    // Two digits at least.
    [[nodiscard]] static std::string FormatVisualSuffix(int index);

    std::shared_ptr<Secondary::IPeopleVisualBlueprintsService> visualBlueprints_;
    std::shared_ptr<const VeskoPeopleSubControllerFactories> subControllerFactories_;

  private:
    void DisposeSubControllers();

    std::shared_ptr<PeopleQueueSubController> queue_;
    std::shared_ptr<PeopleSlotSubController> slot_;
    std::shared_ptr<PeopleZoneAssociatedSubController> zoneAssociated_;
    std::shared_ptr<PeopleEmoteSubController> emote_;
};

}  // namespace salon::rules
