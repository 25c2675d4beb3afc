/*
 * Hand the same Trace to several of these fakes and the order of calls across different ports can
 * be read from one vector. Listener, Zones, SaveData and Paths write to it, while Records only
 * answers lookups and leaves no line. The flags on Zones and SaveData let a test make a step fail.
 */
#pragma once

// Recording ports for the city tests: every call lands as one line in a shared trace.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "modules/city/CityController.h"
#include "modules/city/Secondary/ICityEventListener.h"
#include "modules/city/Secondary/ICityPathfindingSystem.h"
#include "modules/city/Secondary/ICityPersistentDataService.h"
#include "modules/city/Secondary/ICityStaticModelsService.h"
#include "modules/city/Secondary/ICityZonesService.h"

namespace citytest {

using namespace modules::city;
using Trace = std::vector<std::string>;

// The count is a plain field that Add does not touch, so a test sets it separately and can claim
// more or fewer cities than it has records for.
struct Records : Secondary::ICityStaticModelsService {
    int CitiesCount() const override { return count; }
    std::shared_ptr<const CityStaticModel> FindCityStaticModel(int cityNumber) const override {
        const auto it = byNumber.find(cityNumber);
        return it == byNumber.end() ? nullptr : it->second;
    }
    void Add(int number, std::string scene) {
        auto record = std::make_shared<CityStaticModel>();
        record->id = "city_" + std::to_string(number);
        record->sceneName = std::move(scene);
        byNumber[number] = record;
    }
    int count = 0;
    std::map<int, std::shared_ptr<const CityStaticModel>> byNumber;
};

struct Listener : Secondary::ICityEventListener {
    explicit Listener(std::shared_ptr<Trace> t) : trace(std::move(t)) {}
    void BeforeCitySceneLoaded(CityController& city) override { Note("before loaded", city); }
    void OnCitySceneLoaded(CityController& city) override { Note("loaded", city); }
    void OnCitySceneUnloaded(CityController& city) override { Note("unloaded", city); }
    void BeforeCitySceneUnloaded(CityController& city) override { Note("before unloaded", city); }
    void OnCitySceneTick(float) override { trace->push_back("tick"); }
    // Lines take the form of the event, a space and the city's code, which expected traces must
    // match exactly.
    void Note(const std::string& what, CityController& city) {
        trace->push_back(what + " " + city.CityCode());
    }
    std::shared_ptr<Trace> trace;
};

struct Zones : Secondary::ICityZonesService {
    explicit Zones(std::shared_ptr<Trace> t) : trace(std::move(t)) {}
    void InitializeScene() override {
        trace->push_back("zones created");
        // Throws after the line is written, so the trace still shows that the step was reached.
        if (throws) throw std::runtime_error("zone data broken");
    }
    void DisposeScene() override { trace->push_back("zones disposed"); }
    std::shared_ptr<Trace> trace;
    bool throws = false;
};

struct SaveData : Secondary::ICityPersistentDataService {
    explicit SaveData(std::shared_ptr<Trace> t) : trace(std::move(t)) {}
    bool TryLoadPersistentModel() override {
        trace->push_back("save loaded");
        // A refused load is traced in the same way as a good one; only the return value differs.
        return ok;
    }
    std::shared_ptr<Trace> trace;
    bool ok = true;
};

struct Paths : Secondary::ICityPathfindingSystem {
    explicit Paths(std::shared_ptr<Trace> t) : trace(std::move(t)) {}
    void Rebuild() override { trace->push_back("paths rebuilt"); }
    std::shared_ptr<Trace> trace;
};

}  // namespace citytest
