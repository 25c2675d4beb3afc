/*
 * Keeps the people of a scene in two containers that change together: a map for lookup by id and a
 * vector that fixes the order of ticks and filter searches. Spawn builds a model, then a
 * controller around it, registers it in both and initialises it; Despawn takes a person out of
 * both before disposing it. People may come and go while Tick runs, so Tick walks a snapshot, and
 * the despawn counter and the tick depth tell it when to recheck a person and when to release the
 * removed ones.
 */
#include "modules/people/PeopleSystem.h"

#include <algorithm>

#include "modules/people/PeopleController.h"
#include "platform/log/Log.h"

namespace modules::people {

PeopleSystem::PeopleSystem(std::shared_ptr<Secondary::IPeopleModelFactory> modelFactory,
                           std::shared_ptr<Secondary::IPeopleControllerFactory> controllerFactory,
                           std::shared_ptr<Secondary::IPeopleViewsPoolService> viewsPoolService)
    : modelFactory_(std::move(modelFactory)),
      controllerFactory_(std::move(controllerFactory)),
      viewsPoolService_(std::move(viewsPoolService)) {}

PeopleSystem::~PeopleSystem() = default;

void PeopleSystem::Initialize() {
    if (viewsPoolService_) viewsPoolService_->Initialize();
}

void PeopleSystem::Dispose() {
    // The ids are copied first because Despawn erases from order_, which would break a loop
    // running over it.
    std::vector<int> ids;
    ids.reserve(order_.size());
    for (const auto& person : order_) ids.push_back(person->Id());
    for (const int id : ids) Despawn(id);
    if (viewsPoolService_) viewsPoolService_->Dispose();
}

void PeopleSystem::Tick(float deltaTime) {
    // Over the people present at the start: one despawned meanwhile is skipped, one spawned meanwhile
    // (even under a freed id) waits for the next pass.
    // Raw pointers: one despawned meanwhile is kept alive by despawnedInPass_ until the pass ends.
    std::vector<PeopleController*> pass;
    pass.reserve(order_.size());
    for (const auto& person : order_) pass.push_back(person.get());
    const std::uint64_t despawnsBefore = despawns_;
    ++tickDepth_;
    for (PeopleController* person : pass) {
        // The pointer is compared as well as the id: if person 5 is despawned and another is
        // spawned as 5, the map finds the new one and the old one is still skipped.
        if (despawns_ != despawnsBefore) {
            const auto it = peopleInScene_.find(person->Id());
            if (it == peopleInScene_.end() || it->second.get() != person) continue;
        }
        person->Tick(deltaTime);
    }
    // A person's tick may call Tick again. The inner pass then only lowers the depth from 2 to 1
    // and releases nothing, because the outer pass may still hold raw pointers to the removed
    // people.
    if (--tickDepth_ == 0) despawnedInPass_.clear();
}

std::shared_ptr<PeopleController> PeopleSystem::Spawn(int id, const std::string& templateId) {
    std::shared_ptr<PeopleController> controller = Find(id);
    if (!controller) {
        auto model = modelFactory_ ? modelFactory_->CreateModel(id, templateId) : nullptr;
        if (!model) return nullptr;
        controller = controllerFactory_ ? controllerFactory_->CreateController(std::move(model)) : nullptr;
        if (!controller) {
            platform::Log::Error("Failed to create controller for people of type " + templateId);
            return nullptr;
        }
        // Registered before Initialize runs, so code called from there can already find the
        // person.
        peopleInScene_[id] = controller;
        order_.push_back(controller);
        // After a spawn under id 7, GenerateUniqueId gives 8. Spawning an id that is already
        // registered leaves this unchanged.
        LastGeneratedId = id;
    }
    controller->Initialize();
    return controller;
}

void PeopleSystem::Despawn(int id) {
    const auto it = peopleInScene_.find(id);
    if (it == peopleInScene_.end()) return;
    // Unregistered first, so whatever its disposal sets off no longer finds it.
    const auto person = it->second;
    peopleInScene_.erase(it);
    // Spawn adds to both containers together, so a person found in the map is also in order_ and
    // the search succeeds.
    order_.erase(std::find(order_.begin(), order_.end(), person));
    ++despawns_;
    // The local shared pointer keeps the person alive through its own disposal, now that both
    // containers have let go of it.
    person->Dispose();
    if (tickDepth_ > 0) despawnedInPass_.push_back(person);
}

std::shared_ptr<PeopleController> PeopleSystem::Find(int id) const {
    const auto it = peopleInScene_.find(id);
    return it == peopleInScene_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<PeopleController>> PeopleSystem::Find(const Filter& filter) const {
    std::vector<std::shared_ptr<PeopleController>> found;
    for (const auto& person : order_) {
        if (filter(*person)) found.push_back(person);
    }
    return found;
}

std::shared_ptr<PeopleController> PeopleSystem::FindFirst(const Filter& filter) const {
    for (const auto& person : order_) {
        if (filter(*person)) return person;
    }
    return nullptr;
}

}  // namespace modules::people
