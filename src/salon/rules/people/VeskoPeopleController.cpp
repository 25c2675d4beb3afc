/*
 * Composes a person from four sub-controllers for queue, slot, zone and emotes, and drives its
 * visual and state machine. Inject supplies the factories, initialisation builds and starts the
 * sub-controllers, and disposal releases what they hold. Spawning in the world hands the person to
 * its machine and then shows a randomly chosen visual. The sub-controllers exist only between
 * initialisation and disposal, so their pointers are null outside that span.
 */
#include "salon/rules/people/VeskoPeopleController.h"

#include <cstdio>

#include "core/fsm/IFsm.h"
#include "platform/di/DiContainer.h"
#include "salon/rules/people/PeopleEmoteSubController.h"
#include "salon/rules/people/PeopleQueueSubController.h"
#include "salon/rules/people/PeopleSlotSubController.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/people/Secondary/IPeopleVisualBlueprintsService.h"
#include "salon/rules/people/VeskoPeopleView.h"

namespace salon::rules {

namespace {

// Falls back to a plain T when there is no factory, when it is an empty function or when it
// returns null, so the result is never null.
template <class T>
std::shared_ptr<T> Make(const VeskoPeopleSubControllerFactories::Factory<T>* factory,
                        VeskoPeopleController& person) {
    if (factory && *factory) {
        if (auto made = (*factory)(person)) return made;
    }
    return std::make_shared<T>(person);
}

}  // namespace

VeskoPeopleController::VeskoPeopleController(std::unique_ptr<VeskoPeopleModel> model, Services services)
    : PeopleController(std::move(model), std::move(services)) {}

VeskoPeopleController::~VeskoPeopleController() = default;

void VeskoPeopleController::Inject(platform::DiContainer& container) {
    if (auto blueprints = container.TryResolve<Secondary::IPeopleVisualBlueprintsService>())
        visualBlueprints_ = std::move(blueprints);
    // Without registered factories a set that injects from this container is built. If Inject
    // never runs, the pointer stays null and Make builds sub-controllers that have had nothing
    // injected.
    if (auto factories = container.TryResolve<VeskoPeopleSubControllerFactories>())
        subControllerFactories_ = std::move(factories);
    else
        subControllerFactories_ = std::make_shared<const VeskoPeopleSubControllerFactories>(
            VeskoPeopleSubControllerFactories::Injecting(container.handle()));
}

std::shared_ptr<modules::queue::Secondary::IQueueElement> VeskoPeopleController::QueueListener() const {
    return queue_;
}

// Empty when the base view is gone or is of another type, hence the null checks at each use.
platform::Ref<VeskoPeopleView> VeskoPeopleController::View() const {
    return platform::Ref<VeskoPeopleView>(dynamic_cast<VeskoPeopleView*>(BaseView().Get()));
}

void VeskoPeopleController::InitializeInternal() {
    // A person initialised again (spawned under an id it already had) must not keep the slot, zone and
    // bubbles of its earlier sub-controllers.
    DisposeSubControllers();
    const auto* factories = subControllerFactories_.get();
    // All four are created before the first is initialised, so none starts while another is still
    // missing.
    queue_ = Make(factories ? &factories->queue : nullptr, *this);
    slot_ = Make(factories ? &factories->slot : nullptr, *this);
    zoneAssociated_ = Make(factories ? &factories->zoneAssociated : nullptr, *this);
    emote_ = Make(factories ? &factories->emote : nullptr, *this);
    queue_->Initialize();
    slot_->LastSlotAssociated.clear();
    // This associates no zone, which also empties the current zone id in the model and in the
    // machine.
    zoneAssociated_->Initialize();
    emote_->Initialize();
}

void VeskoPeopleController::DisposeInternal() { DisposeSubControllers(); }

// Each one lets go of what it holds before any pointer is dropped. A second call finds only null
// pointers and does nothing, so initialisation can call it on a new person too.
void VeskoPeopleController::DisposeSubControllers() {
    if (queue_) queue_->Dispose();
    if (slot_) slot_->FreeCurrentSlot();
    if (zoneAssociated_) zoneAssociated_->Dispose();
    if (emote_) emote_->Dispose();
    queue_.reset();
    slot_.reset();
    zoneAssociated_.reset();
    emote_.reset();
}

void VeskoPeopleController::SpawnInWorldInternal() {
    if (auto* fsm = Fsm()) {
        // shared_from_this needs the person to be owned by a shared pointer, or it throws.
        const auto self = std::static_pointer_cast<VeskoPeopleController>(shared_from_this());
        fsm->SetReferences(self);
    }
    // The loader has to be set up before ShowVisual, which is given only the suffix of the
    // template.
    InitializeBlueprintloader();
    if (auto* view = View().Get()) view->ShowVisual(GetVisualSuffix());
}

void VeskoPeopleController::InitializeBlueprintloader() {
    if (auto* view = View().Get()) view->InitializeBlueprintLoader();
}

// Index 7 gives "07", 12 gives "12" and 123 gives "123".
std::string VeskoPeopleController::FormatVisualSuffix(int index) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", index);
    return text;
}

std::string VeskoPeopleController::GetVisualSuffix() { return FormatVisualSuffix(GenerateRandomVisual()); }

// Each call may pick another index, so the visual suffix is not stable between calls. Without the
// service the index is 0, which gives "00".
int VeskoPeopleController::GenerateRandomVisual() {
    return visualBlueprints_ ? visualBlueprints_->SelectRandomBlueprintSuffix(veskoModel().peopleType()) : 0;
}

// Disables the machine and enables it again at once; a person without a machine is left as is.
void VeskoPeopleController::RestartThinking() {
    StopThinking();
    StartThinking();
}

void VeskoPeopleController::StopThinking() {
    if (auto* fsm = Fsm()) fsm->Disable();
}

void VeskoPeopleController::StartThinking() {
    if (auto* fsm = Fsm()) fsm->Enable();
}

}  // namespace salon::rules
