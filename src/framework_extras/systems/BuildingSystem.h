#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/analytics_events/ResourceEvent.h"
#include "data/account/IPremiumPriceSource.h"
#include "data/gamedata/IWarehouse.h"
#include "data/records/templates/Building.h"
#include "data/server/CallFactory.h"
#include "data/template_runtime/Character.h"
#include "framework_extras/buildings/BuildingsController.h"
#include "platform/objects/Ref.h"
#include "platform/values/Random.h"

namespace core::analytics_events {
class IAnalyticsProvider;
}
namespace data::account {
class UserController;
}
namespace data::calls::templates {
class CallBuildingsBase;
}
namespace data::gamedata {
class IGameDynamicModel;
class IGameStaticModel;
}  // namespace data::gamedata
namespace data::server {
class ServerTimeController;
}  // namespace data::server
namespace platform {
class DiContainer;
}

namespace framework_extras::systems {

// The template game's city builder over the building engine. Before each operation the engine's clock is
// set from the server clock and its warehouse from the account (the master copy); the engine runs first,
// and only when it accepts does the same change reach the account, the player state and the building
// registry, and one call repeat it to the server. The result code comes back at once. When the reply has
// been copied into the live models, the player state is checked against what the operation produced and
// the resources moved are reported to analytics; a failed call is reported as an analytics error. Nothing
// is rolled back and no bus event is raised.
class BuildingSystem : public data::account::IPremiumPriceSource {
  public:
    using Building = data::records::templates::Building;
    using Character = data::template_runtime::Character;
    using BuildingRecord = data::records::templates::BuildingDynamicModel;
    using OperationRecord = buildings::BuildingOperationRecord;

    struct Services {
        std::shared_ptr<buildings::BuildingsController> buildingsController;  // none: an engine of its own
        std::shared_ptr<data::gamedata::IWarehouse<Building>> buildingWarehouse;
        std::shared_ptr<data::gamedata::IWarehouse<Character>> charactersWarehouse;
        std::shared_ptr<data::gamedata::IGameStaticModel> gameStaticModel;
        std::shared_ptr<data::gamedata::IGameDynamicModel> gameDynamicModel;
        std::shared_ptr<core::analytics_events::IAnalyticsProvider> analyticsProvider;
        platform::Ref<data::account::UserController> userController;
        std::shared_ptr<data::server::ServerTimeController> serverTime;
        std::shared_ptr<data::server::CallFactory> callFactory;
        std::shared_ptr<Building::Factory> buildingFactory;  // none: wrappers are built directly
    };

    BuildingSystem();
    explicit BuildingSystem(Services services);
    ~BuildingSystem() override = default;

    void Inject(platform::DiContainer& container);

    // Loads the engine from the game data and the player state; the clock is not set.
    void Init();

    int Create(const std::string& id, const std::string& templateId, bool spendResources = true);
    int CreateInstantly(const std::string& id, const std::string& templateId, bool spendResources = true);
    // `level` is the building's current level; the upgrade goes to `level` + 1.
    int Build(const std::string& id, int level, bool spendResources = true);
    int BuildInstantly(const std::string& id, int level, bool spendResources = true);
    int CancelBuild(const std::string& id);
    int FinishBuild(const std::string& id, bool spendResources = true);
    int FinishBuildInstantly(const std::string& id, bool spendResources = true);

    // At the engine's current clock, which is not set first.
    bool CheckBuildCompletion(const std::string& id);
    // `level` is the level under construction (0 for a creation).
    int CalculateBuildRemainingTime(const std::string& id, int level);
    // The main building's instance id is its template id; any other building gets a new random id.
    std::string GetNewBuildingId(const std::string& templateId);

    void Update();
    void UpdateTime();
    void UpdateResources();
    // The larger of the engine's storage for the resource and its definition's minimum capacity.
    int GetMaxCapacity(const std::string& resourceName);

    // Production, boost and prices.
    int ProduceAndCollectResources(const std::string& id);
    virtual int CollectResources(const std::string& id);
    int BoostProduction(const std::string& id);
    bool UpdateBoostState(const std::string& id);
    int CalculateRemainingBoostTime(const std::string& id);
    // Only the definitions loaded by Init price it; neither clock nor amounts are synchronised first.
    [[nodiscard]] int GetPremiumForResource(const std::string& resourceName, int amount) const override;

    [[nodiscard]] const std::shared_ptr<buildings::BuildingsController>& Controller() const {
        return buildingsController_;
    }

    // The player's buildings in the order of the player state, then in order of creation.
    std::vector<std::shared_ptr<Building>> buildings;

  protected:
    // The main character, looked up once and kept.
    std::shared_ptr<Character> user();

    bool ValidateCreate(const std::string& id, const std::string& templateId) const;
    bool CommonValidateCallCreate(const BuildingRecord* record, const std::string& templateId) const;
    bool ValidateCreateInstantly(const std::string& id, const std::string& templateId) const;
    bool ValidateBuild(const std::string& id, int level) const;
    bool ValidateBuildInstantly(const std::string& id, int level) const;
    bool ValidateCancelBuild(const std::string& id, int levelBefore) const;
    bool ValidateFinishBuild(const std::string& id, int levelBefore) const;
    bool ValidateFinishBuildInstantly(const std::string& id, int levelBefore) const;
    bool ValidateBoostProduction(const std::string& id) const;
    void AddBuilding(const std::string& id);
    void ApplyResourceCosts(const OperationRecord& record);
    // Adds the refunds, each capped so that the account ends at most at the resource's capacity.
    void ApplyResourceRewards(const OperationRecord& record);
    void TrackBuildEvents(const std::string& itemType, const OperationRecord& record,
                          const std::string& buildingId);
    void TrackBuildingEvents(core::analytics_events::ResourceEvent::EType eventType,
                             const std::string& itemType, const std::string& itemId,
                             const OperationRecord& record);
    // Replies that disagree with the local change are only reported; nothing is raised.
    void SendSyncErrorEvent() {}

  private:
    // The record the last engine operation left, or none.
    [[nodiscard]] std::shared_ptr<const OperationRecord> LastOperation() const;
    [[nodiscard]] std::shared_ptr<BuildingRecord> StateRecord(const std::string& id) const;
    [[nodiscard]] int AccountAmount(const std::string& resource) const;
    void AddExperience(const OperationRecord& record);
    // The template id of the engine's record for the building, empty when the engine has none.
    [[nodiscard]] std::string EngineTemplateId(const std::string& id) const;
    void SendError(const std::string& name, const std::string& message) const;
    template <class TCall>
    [[nodiscard]] std::shared_ptr<TCall> MakeCall() const {
        return callFactory_ ? callFactory_->Create<TCall>() : nullptr;
    }
    // Sets "Time" = the engine clock and sends the call; the handlers run only while this system lives.
    // A call the factory could not make is logged and nothing is sent.
    void Send(const std::shared_ptr<data::calls::templates::CallBuildingsBase>& call, const char* what,
              std::function<void()> onOk, std::function<void(int errorCode)> onFail);

    std::shared_ptr<buildings::BuildingsController> buildingsController_;
    std::shared_ptr<data::gamedata::IWarehouse<Building>> buildingWarehouse_;
    std::shared_ptr<data::gamedata::IWarehouse<Character>> charactersWarehouse_;
    std::shared_ptr<data::gamedata::IGameStaticModel> gameStaticModel_;
    std::shared_ptr<data::gamedata::IGameDynamicModel> gameDynamicModel_;
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analyticsProvider_;
    platform::Ref<data::account::UserController> userController_;
    std::shared_ptr<data::server::ServerTimeController> serverTime_;
    std::shared_ptr<data::server::CallFactory> callFactory_;
    std::shared_ptr<Building::Factory> buildingFactory_;
    std::shared_ptr<Character> user_;
    platform::Random random_;
    // Replies may arrive after the system is gone; their handlers check this first.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace framework_extras::systems
