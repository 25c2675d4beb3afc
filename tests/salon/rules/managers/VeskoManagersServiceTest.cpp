/*
 * Checks the hiring of managers, the bonus that hired ones give by type, and the scene figure
 * shown for the best of them. ManagersRig defines a fixed set of records, gives each a view with a
 * figure, and connects the service to counters for saves and hire notices. Tests hire or load ids,
 * then compare the service's answers, the multipliers derived from them and the visible figures.
 * Hiring and scene setup may come in either order, and both orders are covered.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/save/ISaveService.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/managers/ManagerView.h"
#include "salon/rules/managers/VeskoManagerMultipliersService.h"
#include "salon/rules/managers/VeskoManagersService.h"

namespace salon::rules {
namespace {

using modules::managers::ManagerServicePersistentModel;
using modules::managers::ManagerStaticModel;

// Unknown ids give null, which is how the tests present managers that do not exist, such as NOBODY
// and GONE.
struct Definitions : modules::managers::Secondary::IManagerStaticModelsService {
    std::shared_ptr<const ManagerStaticModel> FindManagerStaticModel(const std::string& id) const override {
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : found->second;
    }
    std::map<std::string, std::shared_ptr<const ManagerStaticModel>> GetManagerStaticModels() const override {
        return byId;
    }
    void Add(const std::string& id, const std::string& type, float value) {
        byId[id] = std::make_shared<ManagerStaticModel>(ManagerStaticModel{id, type, "", value});
    }
    std::map<std::string, std::shared_ptr<const ManagerStaticModel>> byId;
};

struct Saves : data::save::ISaveService {
    void Initialize() override {}
    void Dispose() override {}
    void Load(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    // Counts save requests and writes nothing, so a test can tell how many hires led to a save.
    void Save(std::weak_ptr<data::save::ISaveDataEventListener>) override { ++saves; }
    void ForceSaveInRemote(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    std::shared_ptr<data::save::GamePersistentModelBase> PersistentModelBase() const override {
        return nullptr;
    }
    int saves = 0;
};

struct Hires : modules::managers::Secondary::IManagersServiceEventListener {
    void OnManagerHired() override { ++hires; }
    int hires = 0;
};

struct SceneFigures : modules::managers::Secondary::IManagersView {
    void Initialize() override {}
    void Dispose() override {}
    std::vector<std::shared_ptr<modules::managers::Secondary::IManagerView>> GetManagerViews()
        const override {
        return views;
    }
    std::vector<std::shared_ptr<modules::managers::Secondary::IManagerView>> views;
};

// Profits managers of 0.1, 0.25, a second 0.25 and a broken -0.5; reputation 0.5 and 0.2; offline 2.7 h.
// Every manager has its figure in the scene.
struct ManagersRig {
    ManagersRig() {
        Define("P_LOW", eManagersType::Profits, 0.1f);
        Define("P_HIGH", eManagersType::Profits, 0.25f);
        Define("P_HIGH_TOO", eManagersType::Profits, 0.25f);
        Define("P_NEGATIVE", eManagersType::Profits, -0.5f);
        Define("R_HALF", eManagersType::Reputation, 0.5f);
        Define("R_FIFTH", eManagersType::Reputation, 0.2f);
        Define("O_LONG", eManagersType::Offline, 2.7f);
        // The service received the store while it was still empty; the records are in place by the
        // time it is initialised.
        service->Initialize();
    }

    void Define(const std::string& id, eManagersType type, float value) {
        // The record keeps the type as text while the view below takes the enum, and both must
        // name the same type for a figure to follow its manager.
        definitions->Add(id, std::string(ManagersTypeName(type)), value);
        const auto object = engine.world().CreateGameObject(id);
        const auto view = object->AddComponent<ManagerView>();
        view->id = id;
        view->type = type;
        // The figure is a child object, so switching it off leaves the object carrying the view
        // alone.
        view->unlockedObject = engine.world().CreateGameObject(id + "_figure", object);
        figures[id] = view->unlockedObject;
        // Builds a shared pointer that shares ownership with the component but points at its
        // manager view interface.
        scene.views.emplace_back(view->shared_from_this(), view.Get());
    }

    void Hire(const std::vector<std::string>& ids) {
        for (const auto& id : ids) service->HireManager(id);
    }

    [[nodiscard]] std::vector<std::string> Visible() const {
        std::vector<std::string> shown;
        // The map iterates in id order, so expected lists are alphabetical, whatever the order of
        // hiring.
        for (const auto& [id, figure] : figures)
            if (figure->activeSelf()) shown.push_back(id);
        return shown;
    }

    platform::Engine engine;
    std::shared_ptr<Definitions> definitions = std::make_shared<Definitions>();
    std::shared_ptr<Saves> saves = std::make_shared<Saves>();
    std::shared_ptr<Hires> listener = std::make_shared<Hires>();
    // Needs the three objects above it, and the multipliers below need the service, so the
    // declaration order has to stay.
    std::shared_ptr<VeskoManagersService> service =
        std::make_shared<VeskoManagersService>(definitions, saves, listener);
    VeskoManagerMultipliersService multipliers{service};
    SceneFigures scene;
    std::map<std::string, platform::Ref<platform::GameObject>> figures;
};

TEST(VeskoManagersService, OnlyTheBestHiredManagerOfATypeCountsAndShows) {
    struct Case {
        std::vector<std::string> hired;
        float bonus;
        int count;
        std::vector<std::string> visible;
        float multiplier;
        int percent;
    };
    // The multiplier is 1 plus the best bonus. Hiring P_LOW and P_HIGH gives 1 + 0.25, not 1 +
    // 0.35, while the count still says 2. On a tie the later hire shows its figure. A negative
    // manager counts as hired but gives no bonus and shows no figure.
    const std::vector<Case> cases = {
        {{}, 0.0f, 0, {}, 1.0f, 100},
        {{"P_LOW", "P_HIGH"}, 0.25f, 2, {"P_HIGH"}, 1.25f, 125},
        {{"P_HIGH", "P_LOW"}, 0.25f, 2, {"P_HIGH"}, 1.25f, 125},
        {{"P_HIGH", "P_HIGH_TOO"}, 0.25f, 2, {"P_HIGH_TOO"}, 1.25f, 125},
        {{"P_HIGH_TOO", "P_HIGH"}, 0.25f, 2, {"P_HIGH"}, 1.25f, 125},
        {{"P_NEGATIVE"}, 0.0f, 1, {}, 1.0f, 100},
        {{"P_LOW", "P_NEGATIVE"}, 0.1f, 2, {"P_LOW"}, 1.1f, 110},
    };
    for (const auto& c : cases) {
        ManagersRig rig;
        // The scene is ready before the hires, so every hire has to update the figures itself.
        // With no hires, none may be visible.
        rig.service->InitializeScene(rig.scene);
        rig.Hire(c.hired);
        SCOPED_TRACE(::testing::PrintToString(c.hired));
        EXPECT_FLOAT_EQ(rig.service->GetUnlockedManagerBonusByType("Profits"), c.bonus);
        EXPECT_EQ(rig.service->GetUnlockedManagerCountByType("Profits"), c.count);
        EXPECT_EQ(rig.Visible(), c.visible);
        EXPECT_FLOAT_EQ(rig.multipliers.GetTotalProfitsMultiplier(), c.multiplier);
        EXPECT_EQ(rig.multipliers.GetTotalProfitsPercent(), c.percent);
    }
}

TEST(VeskoManagersService, MultipliersOfEveryKind) {
    ManagersRig rig;
    // Without hires the multipliers are neutral: 1, 100 percent and no extra hours. No scene is
    // set up in this test, so the numbers do not depend on one.
    EXPECT_FLOAT_EQ(rig.multipliers.GetTotalReputationMultiplier(), 1.0f);
    EXPECT_EQ(rig.multipliers.GetTotalReputationPercent(), 100);
    EXPECT_EQ(rig.multipliers.GetTotalExtraOfflineTime(), 0);

    rig.Hire({"R_FIFTH", "R_HALF", "O_LONG"});
    EXPECT_FLOAT_EQ(rig.multipliers.GetTotalReputationMultiplier(), 1.5f);
    EXPECT_EQ(rig.multipliers.GetTotalReputationPercent(), 150);
    // The 2.7 hours are cut to whole hours, not rounded to 3.
    EXPECT_EQ(rig.multipliers.GetTotalExtraOfflineTime(), 2);

    // "Max" reads every record, hired or not; the profits figure comes without the 1.
    EXPECT_FLOAT_EQ(rig.multipliers.GetMaxReputationMultiplier(), 1.5f);
    EXPECT_EQ(rig.multipliers.GetMaxReputationPercent(), 150);
    // No profits manager is hired at this point, so 0.25 can come from the records alone.
    EXPECT_FLOAT_EQ(rig.multipliers.GetMaxProfitsMultiplier(), 0.25f);
    EXPECT_EQ(rig.multipliers.GetMaxProfitsPercent(), 25);
    EXPECT_EQ(rig.multipliers.GetMaxExtraOfflineTime(), 2);
    // The rig defines no record of this type, and the maximum over none is 0.
    EXPECT_FLOAT_EQ(rig.service->GetManagerMaxBonusByType("NoAds"), 0.0f);
}

TEST(VeskoManagersService, HiresOnceNotifiesSavesAndSwapsTheFigure) {
    ManagersRig rig;
    rig.service->InitializeScene(rig.scene);
    // The repeated id and the unknown one change nothing, so three calls lead to one notice and
    // one save.
    rig.Hire({"P_LOW", "P_LOW", "NOBODY"});
    EXPECT_EQ(rig.listener->hires, 1);
    EXPECT_EQ(rig.saves->saves, 1);
    EXPECT_EQ(rig.service->Save().unlockedManagers, std::vector<std::string>{"P_LOW"});
    EXPECT_EQ(rig.Visible(), std::vector<std::string>{"P_LOW"});

    // P_HIGH takes the place of P_LOW because 0.25 beats 0.1. R_FIFTH has another type, so its
    // figure stands beside it.
    rig.Hire({"P_HIGH", "R_FIFTH"});
    EXPECT_EQ(rig.Visible(), (std::vector<std::string>{"P_HIGH", "R_FIFTH"}));
    // Losing the figure does not undo the hire.
    EXPECT_TRUE(rig.service->HasManager("P_LOW"));

    // Disposing hides the figures in the scene and also forgets who was hired.
    rig.service->Dispose();
    EXPECT_TRUE(rig.Visible().empty());
    EXPECT_FALSE(rig.service->HasManager("P_LOW"));
}

TEST(VeskoManagersService, LoadedHiresShowWhenTheSceneIsReadyAndVanishedRecordsAreSkipped) {
    ManagersRig rig;
    // Loading comes before the scene exists, so the figures can appear only once InitializeScene
    // catches up with the hires.
    rig.service->Load(ManagerServicePersistentModel({"P_HIGH", "GONE", "P_LOW", "O_LONG"}));
    rig.service->InitializeScene(rig.scene);
    EXPECT_EQ(rig.Visible(), (std::vector<std::string>{"O_LONG", "P_HIGH"}));
    // GONE has no record and thus no type, which leaves P_HIGH and P_LOW.
    EXPECT_EQ(rig.service->GetUnlockedManagerCountByType("Profits"), 2);
    EXPECT_FLOAT_EQ(rig.service->GetUnlockedManagerBonusByType("Profits"), 0.25f);
    // The unknown id stays in the save, in its loaded place, though it counts for nothing else.
    EXPECT_EQ(rig.service->Save().unlockedManagers,
              (std::vector<std::string>{"P_HIGH", "GONE", "P_LOW", "O_LONG"}));
}

}  // namespace
}  // namespace salon::rules
