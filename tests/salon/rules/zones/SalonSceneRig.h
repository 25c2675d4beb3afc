/*
 * Builds zones in a real scene for tests. The constructor wires records, settings, sub-controller
 * factories and reception services into one ZonesSystem. A test adds a record, builds a view with
 * helpers such as Slot() and Queue(), and passes it to Bind(), which creates the zone and attaches
 * the view. The records, bus and stubs stay reachable as members, so a test can change them after
 * the zones exist. The destructor disposes the registry while the rig's other members are still
 * there.
 */
#pragma once

// Salon zones over real scene views: an engine with the salon's components, a zones registry made by the
// salon's factories, and helpers that build zone views, slot markers and queues in the scene.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../employees/EmployeesStub.h"
#include "core/messaging/MessageBus.h"
#include "data/server/ServerTimeController.h"
#include "modules/queue/QueueView.h"
#include "modules/queue/Secondary/IQueueElement.h"
#include "modules/zones/SlotControllerDefaultFactory.h"
#include "modules/zones/ZoneDefaultSettings.h"
#include "modules/zones/ZonesSystem.h"
#include "platform/engine/Engine.h"
#include "platform/values/Random.h"
#include "salon/rules/clients/Secondary/IWaitingAreaService.h"
#include "salon/rules/wiring/VeskoZoneControllerFactory.h"
#include "salon/rules/zones/VeskoZoneModelFactory.h"
#include "salon/rules/zones/views/ReceptionZoneView.h"
#include "salon/rules/zones/views/VeskoSlotView.h"

namespace salontest {

using namespace salon::rules;

// Looks records up by exact id and gives null for an unknown one. Callers get the stored object,
// not a copy, so changes a test makes through the result of Add() show up in later reads.
struct SalonRecords : modules::zones::Secondary::IZoneStaticModelsService {
    std::shared_ptr<const modules::zones::ZoneStaticModel> FindZoneStaticModel(
        const std::string& id) const override {
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : found->second;
    }
    // Stores an editable record with maxLevel 10. A second Add() with the same id replaces the map
    // entry, while holders of the earlier record keep the old object.
    std::shared_ptr<VeskoZoneStaticModel> Add(const std::string& id, const std::string& zoneType,
                                              const std::string& controllerType = "") {
        auto record = std::make_shared<VeskoZoneStaticModel>();
        record->id = id;
        record->zoneType = zoneType;
        record->controllerType = controllerType;
        record->maxLevel = 10;
        byId[id] = record;
        return record;
    }
    std::map<std::string, std::shared_ptr<VeskoZoneStaticModel>> byId;
};

// Answers from a flag the test sets; adding or removing elements does not change it.
struct WaitingArea : Secondary::IWaitingAreaService {
    bool anyoneWaiting = false;
    bool IsThereAnyElementWaiting() const override { return anyoneWaiting; }
    void Initialize() override {}
    void Dispose() override {}
    void AddElementToQueue(const std::shared_ptr<IWaitingAreaQueueElement>&) override {}
    void Tick(float) override {}
    void RemoveAllElementsFromQueue() override {}
};

// Waits in a queue and writes what the queue tells it.
struct Waiter : modules::queue::Secondary::IQueueElement {
    // The log is shared, so several waiters can write into one list and the order between them can
    // be checked.
    Waiter(std::string name_, std::shared_ptr<std::vector<std::string>> log_)
        : name(std::move(name_)), log(std::move(log_)) {}
    bool HasCustomTimeOut() const override { return false; }
    void OnAssignQueuePosition(platform::Vector3) override {}
    void OnFinishQueue() override { log->push_back(name + " out"); }
    void OnCloseQueue() override { log->push_back(name + " closed"); }
    void OnQueueWaitTimeOut() override { log->push_back(name + " timeout"); }
    float GetCustomTimeOut() const override { return 0; }
    std::string name;
    std::shared_ptr<std::vector<std::string>> log;
};

struct SalonSceneRig {
    // Must stay above engine, whose reference is bound to this object when no external engine is
    // given. With an external engine it is null, and the caller's engine has to outlive the rig.
    std::unique_ptr<platform::Engine> ownedEngine;
    platform::Engine& engine;
    std::shared_ptr<SalonRecords> records = std::make_shared<SalonRecords>();
    std::shared_ptr<modules::zones::ZoneDefaultSettings> settings =
        std::make_shared<modules::zones::ZoneDefaultSettings>(std::vector<float>{1.0f});
    std::shared_ptr<core::messaging::MessageBus> bus = std::make_shared<core::messaging::MessageBus>();
    std::shared_ptr<WaitingArea> waiting = std::make_shared<WaitingArea>();
    std::shared_ptr<employeestest::EmployeesStub> employees =
        std::make_shared<employeestest::EmployeesStub>();
    std::shared_ptr<ReceptionServices> receptionServices = std::make_shared<ReceptionServices>();
    std::shared_ptr<modules::zones::ZonesSystem> zones;
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();

    // The scene lives in the given engine, or in one of the rig's own; its zones make timed jobs only
    // with a jobs system.
    explicit SalonSceneRig(platform::Engine* external = nullptr,
                           std::shared_ptr<modules::timedjobs::Primary::ITimedJobsSystem> jobs = nullptr)
        : ownedEngine(external ? nullptr : std::make_unique<platform::Engine>()),
          engine(external ? *external : *ownedEngine) {
        modules::zones::ZoneServices module;
        module.settings = settings;
        module.jobsSystem = std::move(jobs);
        module.slotControllerFactory =
            std::make_shared<modules::zones::SlotControllerDefaultFactory>(nullptr);
        // A fixed seed repeats the same draws from run to run.
        module.random = std::make_shared<platform::Random>(5);
        // The factories are made from module, so its settings, jobs, slot factory and random
        // source are filled in before this call.
        auto factories = std::make_shared<const modules::zones::ZoneSubControllerFactories>(
            modules::zones::MakeDefaultSubControllerFactories(module));
        receptionServices->messageBus = bus;
        receptionServices->waitingAreaService = waiting;
        receptionServices->employeesSystem = employees;
        receptionServices->timerSettings.waitBaseTime = 100;
        // The VeskoZoneServices passed here is a default one with no upgrades service put in; what
        // this rig provides travels in receptionServices.
        auto controllers = std::make_shared<VeskoZoneControllerFactory>(
            settings, factories, std::make_shared<const VeskoZoneServices>(), receptionServices);
        zones = std::make_shared<modules::zones::ZonesSystem>(
            std::make_shared<VeskoZoneModelFactory>(records), controllers);
        // The registry needs the controller factory first, and that factory already holds
        // receptionServices, so the link back to the registry is set last, through the shared
        // object.
        receptionServices->zonesSystem = zones;
    }

    // The zones refer to the registry that owns them; disposing it ends that loop.
    ~SalonSceneRig() { zones->Dispose(); }

    platform::Ref<platform::GameObject> Object(const std::string& name,
                                               const platform::Ref<platform::GameObject>& parent = {}) {
        return engine.world().CreateGameObject(name, parent);
    }

    // Builds a slot marker under parent. A given dependency sets the flag and the reference
    // together; the default empty one leaves both as they are.
    platform::Ref<VeskoSlotView> Slot(const platform::Ref<platform::GameObject>& parent,
                                      const std::string& name, eSlotType type,
                                      const platform::Ref<VeskoSlotView>& dependency = {}) {
        auto slot = Object(name, parent)->AddComponent<VeskoSlotView>();
        slot->type = type;
        if (dependency) {
            slot->dependsOnAnotherSlot = true;
            slot->slotDependency = dependency;
        }
        return slot;
    }

    // Creates the numbered places and the entry before adding QueueView, so the component joins an
    // object whose children already exist. With places 2 the children are 01, 02 and Entry.
    platform::Ref<modules::queue::QueueView> Queue(const platform::Ref<platform::GameObject>& parent,
                                                   const std::string& name, int places) {
        auto object = Object(name, parent);
        for (int i = 1; i <= places; ++i) Object("0" + std::to_string(i), object);
        Object("Entry", object);
        return object->AddComponent<modules::queue::QueueView>();
    }

    // A registered zone bound to its initialised view at the given level.
    template <class Zone>
    std::shared_ptr<Zone> Bind(const std::string& id, const std::string& templateId,
                               const platform::Ref<VeskoZoneView>& view, int level) {
        // Ids and blueprint fields are set first, so they are in place when the view initialises.
        view->id_ = id;
        view->templateId_ = templateId;
        // No level objects: an empty prefix would let the loader take the first child for one.
        view->blueprintFolder = "templates/Salon/None";
        view->blueprintPrefix_ = id + "_lvl_";
        view->Initialize();
        // The cast gives null when no zone was created or its controller is not a Zone. The caller
        // then gets null and the view stays unbound, though it has been initialised.
        auto zone = std::dynamic_pointer_cast<Zone>(zones->Create(id, templateId));
        if (!zone) return nullptr;
        // Set before BindView(), so the view meets a zone that already has its level and no build
        // has to run to get there.
        zone->model()->level = level;
        zone->BindView(view);
        return zone;
    }

    // Announces one elapsed second on the bus that the reception services hold. The engine's own
    // time does not move, so a test that needs both must also step the engine.
    void Second() { bus->Notify(data::server::ServerTimeController::SecondElapsedEvent(0)); }
};

}  // namespace salontest
