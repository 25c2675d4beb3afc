/*
 * Sets up a complete building system for tests: a scripted server, game data, an account, a main
 * character and a registry of building wrappers, all handed to the system as its services. Tests
 * add records, run an operation, then let frames pass so that the request leaves and its reply
 * comes back, and finally read the account, the records or the recorded analytics. The records are
 * shared between the player state, the registry and the engine, so a change made through one of
 * them is seen by the others. Time moves when a test asks for it.
 */
#pragma once

// The building system over the scripted server, shared by the building system and dispatcher tests.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/analytics_events/ErrorEvent.h"
#include "core/analytics_events/ResourceEvent.h"
#include "data/ServerLayerRig.h"
#include "data/gamedata/DataWarehouse.h"
#include "data/server/ServerTimeController.h"
#include "data/wiring/DIBuildingServiceInstaller.h"
#include "framework_extras/buildings/EngineFixture.h"
#include "framework_extras/systems/BuildingSystem.h"

namespace framework_extras::systems::buildingtest {

using core::analytics_events::ErrorEvent;
using core::analytics_events::ResourceEvent;
using data::records::templates::BuildingDynamicModel;
using data::records::templates::ResourceStaticModel;
using Building = BuildingSystem::Building;
using Character = BuildingSystem::Character;

class TestBuildingWarehouse : public data::gamedata::DataWarehouse<Building> {};
class TestCharacterWarehouse : public data::gamedata::DataWarehouse<Character> {};

inline constexpr const char* kOk = R"({"result":1})";
// The code 216 comes back in the error texts that the failure tests compare.
inline constexpr const char* kFailed = R"({"result":2,"errorCode":216})";

// The building system over the scripted server with the building calls installed. The game data defines
// "wood" (capacity at least 100), "gold", "gems" (premium) and "time" (1 gem per 10 s); "MAIN_BUILDING"
// is free and instant, "mill" ("Mill") has three levels costing 10 wood each, lasting 10 s, and produces
// 60 gold an hour into a store of 100; a boost costs 5 gems and lasts 600 s. The account holds 100 wood,
// 0 gold, 50 gems and 0 stone; the main character is "hero".
struct BuildingRig {
    // Pass false when the test is to create the main building itself; otherwise the record would
    // already occupy that id.
    explicit BuildingRig(bool withMainBuilding = true)
        : server(servertest::ServerLayerRig::Options{true, false, [](platform::DiContainer& c) {
                                                         data::wiring::DIBuildingServiceInstaller calls;
                                                         c.Install(calls);
                                                     }}) {
        server.User()->id_user = "u-1";
        server.User()->SetResources({{"wood", 100}, {"gold", 0}, {"gems", 50}, {"stone", 0}});
        server.userController->Show(server.User());
        server.Frame();
        serverTime = server.container->Resolve<data::server::ServerTimeController>();
        // AddRecord stamps its records with this same number, so a build added to a new rig has
        // run for 0 s and is due after Wait(10).
        serverTime->SetServerReferenceTime(1'800'000'000);

        AddResource("wood", 100, false);
        AddResource("gold", 0, false);
        AddResource("gems", 0, true);
        auto seconds = std::make_shared<ResourceStaticModel>();
        seconds->id = "time";
        seconds->interpolate_conversion = true;
        // The two lists pair up by position: 10 s costs 1 gem and 3600 s costs 360. Lengths in
        // between are interpolated.
        seconds->premium_conversion_range = {10, 3600};
        seconds->premium_conversion_value = {1, 360};
        server.StaticData()->SetResource("time", seconds);

        auto main = buildings::testing::MakeTemplate("MAIN_BUILDING");
        main->name = "Town hall";
        // The cost and duration lists are indexed by the level being built. Index 0 is the
        // creation, and an upgrade from level 0 to 1 reads index 1.
        main->build_cost_1[0] = 0;
        main->build_duration[0] = 0;
        server.StaticData()->SetBuilding("MAIN_BUILDING", main);
        mill = buildings::testing::MakeTemplate("mill");
        mill->name = "Mill";
        mill->boost_duration = 600;
        mill->boost_factor = 2.0;
        // Templates must be in the static data before AddRecord is called, because it looks the
        // template up there to build the wrapper.
        server.StaticData()->SetBuilding("mill", mill);

        auto heroRecord = server.DynamicData()->GetMainCharacter();
        heroRecord->id = "hero";
        // The character wraps the player state's own record, so experience granted by an operation
        // can be read through hero->Data.
        hero = std::make_shared<Character>(nullptr, heroRecord, Character::LevelingTable{},
                                           Character::Inventories{});
        characters->Register("hero", hero);

        // Added ahead of Init so that the system starts with the building in place.
        if (withMainBuilding) AddRecord("MAIN_BUILDING", "MAIN_BUILDING", 0, false);

        BuildingSystem::Services services;
        services.buildingWarehouse = registry;
        services.charactersWarehouse = characters;
        services.gameStaticModel = server.StaticData();
        services.gameDynamicModel = server.DynamicData();
        services.analyticsProvider = server.analytics;
        services.userController = server.userController.weak().lock();
        services.serverTime = serverTime;
        services.callFactory = server.Factory();
        system = std::make_shared<BuildingSystem>(services);
        system->Init();
    }

    void AddResource(const std::string& id, int minCapacity, bool premium) {
        auto resource = std::make_shared<ResourceStaticModel>();
        resource->id = id;
        resource->min_warehouse_capacity = minCapacity;
        resource->premium = premium;
        server.StaticData()->SetResource(id, resource);
    }
    // A building of the player state with its wrapper in the registry (before Init, as start-up does).
    std::shared_ptr<BuildingDynamicModel> AddRecord(const std::string& id, const std::string& templateId,
                                                    int level, bool building) {
        auto record = std::make_shared<BuildingDynamicModel>();
        record->id = id;
        record->templateId = templateId;
        record->level = level;
        record->bIsBuilding = building ? 1 : 0;
        record->startBuildTime = 1'800'000'000;
        record->lastProductionTime = 1'800'000'000;
        server.DynamicData()->SetBuilding(id, record);
        registry->Register(id,
                           std::make_shared<Building>(server.StaticData()->GetBuilding(templateId), record));
        return record;
    }
    [[nodiscard]] std::shared_ptr<BuildingDynamicModel> State(const std::string& id) const {
        return server.DynamicData()->GetBuilding(id);
    }
    int Account(const std::string& resource) const {
        return server.userController->GetResourceAmount(resource);
    }
    // Moves the device clock, from which the server time follows. No frames run, so nothing is
    // sent or received by waiting.
    void Wait(int seconds) { server.deviceClock->now += seconds; }
    // Runs frames until `count` requests have left for the route, then a few more for the replies.
    void Deliver(const std::string& route, std::size_t count = 1) {
        server.FramesUntil([&] { return server.SentTo(route).size() >= count; });
        server.Frame(5);
    }
    // Gives one line per event in the order recorded, as in "-10 wood Build/Mill": sign, amount,
    // resource, item type and item id. Absent texts become empty.
    std::vector<std::string> ResourceEvents() const {
        std::vector<std::string> out;
        for (const auto* e : server.analytics->EventsOf<ResourceEvent>()) {
            out.push_back(std::string(e->OperationType == ResourceEvent::EType::Addition ? "+" : "-") +
                          std::to_string(e->ResourceAmount) + " " + e->ResourceType.value_or("") + " " +
                          e->ItemType.value_or("") + "/" + e->ItemId.value_or(""));
        }
        return out;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto* e : server.analytics->EventsOf<ErrorEvent>()) {
            // Events of other severities are left out, so an empty result does not mean that no
            // ErrorEvent was recorded.
            if (e->Severity == ErrorEvent::ESeverity::Error)
                out.push_back(e->Name.value_or("") + ": " + e->Message.value_or(""));
        }
        return out;
    }

    servertest::ServerLayerRig server;
    std::shared_ptr<data::server::ServerTimeController> serverTime;
    std::shared_ptr<buildings::BuildingStaticModel> mill;
    // Both warehouses are created by their initialisers, before the constructor body runs, because
    // the body already registers the hero and the main building in them.
    std::shared_ptr<TestBuildingWarehouse> registry = std::make_shared<TestBuildingWarehouse>();
    std::shared_ptr<TestCharacterWarehouse> characters = std::make_shared<TestCharacterWarehouse>();
    std::shared_ptr<Character> hero;
    std::shared_ptr<BuildingSystem> system;
};

}  // namespace framework_extras::systems::buildingtest
