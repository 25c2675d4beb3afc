#include "salon/game/cutscenes/ActorsDespawner.h"

#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "platform/objects/GameObject.h"
#include "salon/game/city/VeskoCityView.h"
#include "salon/rules/actors/ActorController.h"
#include "salon/rules/actors/IActorsSystem.h"
#include "salon/rules/doors/DoorActivator.h"
#include "salon/rules/doors/DoorSensor.h"
#include "salon/rules/people/VeskoPeopleView.h"

namespace salon::game::cutscenes {

void ActorsDespawner::DespawnAll() {
    const auto actors = actors_.lock();
    if (!actors) return;
    const auto cities = cities_.lock();
    const auto city = cities ? cities->CurrentLoadedCity() : nullptr;
    auto* view = city ? dynamic_cast<city::VeskoCityView*>(city->View().Get()) : nullptr;
    const auto copy = actors->Actors();
    for (const auto& actor : copy) {
        if (!actor) continue;
        const auto* peopleView = actor->View().Get();
        const auto object = peopleView ? peopleView->gameObject().Get() : nullptr;
        const auto activator =
            object ? object->GetComponent<rules::DoorActivator>() : platform::Ref<rules::DoorActivator>();
        if (view && activator) {
            for (const auto& sensor : view->DoorSensors())
                if (auto* door = sensor.Get()) door->RemoveActivator(activator);
        }
        if (view) {
            for (const auto& sensor : view->DoorSensors())
                if (auto* door = sensor.Get()) door->Refresh();
        }
        actors->Despawn(*actor);
    }
}

}  // namespace salon::game::cutscenes
