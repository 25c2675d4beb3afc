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
        _visualBlueprints = std::move(blueprints);
    if (auto factories = container.TryResolve<VeskoPeopleSubControllerFactories>())
        _subControllerFactories = std::move(factories);
    else
        _subControllerFactories = std::make_shared<const VeskoPeopleSubControllerFactories>(
            VeskoPeopleSubControllerFactories::Injecting(container.handle()));
}

std::shared_ptr<modules::queue::Secondary::IQueueElement> VeskoPeopleController::QueueListener() const {
    return _queue;
}

platform::Ref<VeskoPeopleView> VeskoPeopleController::View() const {
    return platform::Ref<VeskoPeopleView>(dynamic_cast<VeskoPeopleView*>(BaseView().Get()));
}

void VeskoPeopleController::InitializeInternal() {
    const auto* factories = _subControllerFactories.get();
    _queue = Make(factories ? &factories->queue : nullptr, *this);
    _slot = Make(factories ? &factories->slot : nullptr, *this);
    _zoneAssociated = Make(factories ? &factories->zoneAssociated : nullptr, *this);
    _emote = Make(factories ? &factories->emote : nullptr, *this);
    _queue->Initialize();
    _slot->LastSlotAssociated.clear();
    _zoneAssociated->Initialize();
    _emote->Initialize();
}

void VeskoPeopleController::DisposeInternal() {
    if (_queue) _queue->Dispose();
    if (_slot) _slot->FreeCurrentSlot();
    if (_zoneAssociated) _zoneAssociated->Dispose();
    if (_emote) _emote->Dispose();
    _queue.reset();
    _slot.reset();
    _zoneAssociated.reset();
    _emote.reset();
}

void VeskoPeopleController::SpawnInWorldInternal() {
    if (auto* fsm = Fsm()) {
        const auto self = std::static_pointer_cast<VeskoPeopleController>(shared_from_this());
        fsm->SetReferences(self);
    }
    InitializeBlueprintloader();
    if (auto* view = View().Get()) view->ShowVisual(GetVisualSuffix());
}

void VeskoPeopleController::InitializeBlueprintloader() {
    if (auto* view = View().Get()) view->InitializeBlueprintLoader();
}

std::string VeskoPeopleController::FormatVisualSuffix(int index) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", index);
    return text;
}

std::string VeskoPeopleController::GetVisualSuffix() { return FormatVisualSuffix(GenerateRandomVisual()); }

int VeskoPeopleController::GenerateRandomVisual() {
    return _visualBlueprints ? _visualBlueprints->SelectRandomBlueprintSuffix(veskoModel().peopleType()) : 0;
}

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
