#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/save/ISaveService.h"
#include "modules/managers/ManagersService.h"

namespace modules::managers {
namespace {

struct Definitions : Secondary::IManagerStaticModelsService {
    std::shared_ptr<const ManagerStaticModel> FindManagerStaticModel(const std::string& id) const override {
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : found->second;
    }
    std::map<std::string, std::shared_ptr<const ManagerStaticModel>> GetManagerStaticModels() const override {
        return byId;
    }
    void Add(const std::string& id, const std::string& type, float value) {
        // Adding an id a second time replaces its record. The third field stays empty because the
        // tests here look only at type and value.
        byId[id] = std::make_shared<ManagerStaticModel>(ManagerStaticModel{id, type, "", value});
    }
    std::map<std::string, std::shared_ptr<const ManagerStaticModel>> byId;
};

struct Saves : data::save::ISaveService {
    void Initialize() override {}
    void Dispose() override {}
    void Load(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    void Save(std::weak_ptr<data::save::ISaveDataEventListener>) override { ++saves; }
    void ForceSaveInRemote(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    std::shared_ptr<data::save::GamePersistentModelBase> PersistentModelBase() const override {
        return nullptr;
    }
    int saves = 0;
};

struct Hires : Secondary::IManagersServiceEventListener {
    void OnManagerHired() override { ++hires; }
    int hires = 0;
};

struct Figure : Secondary::IManagerView {
    explicit Figure(std::string i) : id(std::move(i)) {}
    std::string GetId() const override { return id; }
    void ShowUnlocked() override { shown = "unlocked"; }
    void ShowLocked() override { shown = "locked"; }
    std::string id;
    // Starting from "none" keeps a view the service never touched apart from one it locked.
    std::string shown = "none";
};

struct Figures : Secondary::IManagersView {
    void Initialize() override {}
    void Dispose() override {}
    std::vector<std::shared_ptr<Secondary::IManagerView>> GetManagerViews() const override {
        // A vector of Figure pointers does not convert to a vector of interface pointers, so a new
        // one is built from the range. Its elements share the same figures, so the tests see what
        // the service shows on them.
        return {views.begin(), views.end()};
    }
    std::vector<std::shared_ptr<Figure>> views;
};

struct ManagersRig {
    ManagersRig() {
        definitions->Add("anna", "Profits", 0.1f);
        definitions->Add("bert", "Profits", 0.25f);
        definitions->Add("cleo", "Offline", 2.0f);
        // The three definitions are in place before the service initialises, as the member
        // initialisers have already run when this body starts.
        service.Initialize();
    }
    std::shared_ptr<Definitions> definitions = std::make_shared<Definitions>();
    std::shared_ptr<Saves> saves = std::make_shared<Saves>();
    std::shared_ptr<Hires> listener = std::make_shared<Hires>();
    ManagersService service{definitions, saves, listener};
};

TEST(ManagersService, HiresOnceAndSumsTheBonusesByType) {
    ManagersRig rig;
    rig.service.HireManager("anna");
    rig.service.HireManager("anna");
    rig.service.HireManager("nobody");
    rig.service.HireManager("bert");
    // Four calls make two hires: the second "anna" is a duplicate and "nobody" has no definition,
    // so neither notifies the listener nor saves.
    EXPECT_EQ(rig.listener->hires, 2);
    EXPECT_EQ(rig.saves->saves, 2);
    EXPECT_EQ(rig.service.TotalManagerHired(), 2);
    // 0.1 for "anna" plus 0.25 for "bert".
    EXPECT_FLOAT_EQ(rig.service.GetUnlockedManagerBonusByType("Profits"), 0.35f);
    EXPECT_EQ(rig.service.GetUnlockedManagerCountByType("Profits"), 2);
    EXPECT_EQ(rig.service.GetUnlockedManagerCountByType("Offline"), 0);
    EXPECT_FLOAT_EQ(rig.service.GetUnlockedManagerBonusByType("Offline"), 0.0f);
    // The maximum counts defined managers whether hired or not, so "Offline" gives 2 while "cleo"
    // is still locked. A type without definitions gives 0.
    EXPECT_FLOAT_EQ(rig.service.GetManagerMaxBonusByType("Offline"), 2.0f);
    EXPECT_FLOAT_EQ(rig.service.GetManagerMaxBonusByType("Speed"), 0.0f);
    EXPECT_TRUE(rig.service.HasManager("bert"));
    EXPECT_FALSE(rig.service.HasManager("cleo"));
}

TEST(ManagersService, TheSaveRoundTripsAndUndefinedHiresAddNothing) {
    ManagersRig rig;
    rig.service.Load(ManagerServicePersistentModel({"bert", "gone", "anna"}));
    // "gone" has no definition, so it adds nothing to 0.25 + 0.1, yet the next check finds it
    // still in the save, in its loaded place.
    EXPECT_FLOAT_EQ(rig.service.GetUnlockedManagerBonusByType("Profits"), 0.35f);
    EXPECT_EQ(rig.service.Save().unlockedManagers, (std::vector<std::string>{"bert", "gone", "anna"}));
    rig.service.Dispose();
    EXPECT_TRUE(rig.service.Save().unlockedManagers.empty());
}

TEST(ManagersService, ViewsShowTheirHireStateFromSceneStartAndLockAtDispose) {
    ManagersRig rig;
    rig.service.Load(ManagerServicePersistentModel({"anna"}));
    Figures figures;
    for (const char* id : {"anna", "bert", "cleo"}) figures.views.push_back(std::make_shared<Figure>(id));
    rig.service.InitializeScene(figures);
    EXPECT_EQ(figures.views[0]->shown, "unlocked");
    EXPECT_EQ(figures.views[1]->shown, "locked");
    rig.service.HireManager("cleo");
    // A hire made after InitializeScene reaches its view at once, without another scene start.
    EXPECT_EQ(figures.views[2]->shown, "unlocked");
    rig.service.Dispose();
    for (const auto& view : figures.views) EXPECT_EQ(view->shown, "locked") << view->id;
}

}  // namespace
}  // namespace modules::managers
