#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework_extras/buildings/BuildingDynamicModel.h"
#include "framework_extras/buildings/BuildingOperationRecord.h"
#include "framework_extras/buildings/BuildingStaticModel.h"
#include "framework_extras/buildings/ResourcesWarehouse.h"

namespace framework_extras::buildings {

// The building and production rules engine. It keeps no clock of its own: every operation runs at `time`,
// which its host sets with UpdateTime. Operations never throw: each returns a plain value and leaves its
// outcome in `lastOperation` (a refusal always, a success when recording). Each public operation runs the
// body of the same name followed by `Internal` with `recordOperation` true; the engine's own steps call
// the bodies with false so that the outer operation's record survives. All operations are virtual, and
// the engine reaches its own steps through them, so a derived controller's override takes part.
//
// Authored per-level lists may be shorter than the levels they are read at. Where an operation needs a
// missing entry to go on, it refuses: a level past the last one (`build_cost_1`) gives
// BuildingsMaxLevelReached, a missing duration or boost price BuildingsInvalidDefinition. Missing costs
// and resource ids read as "none", missing amounts, rates, storages and rewards as 0.
class BuildingsController {
  public:
    std::map<std::string, std::shared_ptr<BuildingStaticModel>> buildings_templates;
    // The caller's instance records themselves, so a host holding them elsewhere sees every change.
    std::map<std::string, std::shared_ptr<BuildingDynamicModel>> buildings_data;
    std::map<std::string, int32_t> buildings_type_quantities;
    std::string main_building_id = "MAIN_BUILDING";
    int32_t time = 0;
    std::shared_ptr<ResourcesWarehouse> resources = std::make_shared<ResourcesWarehouse>();
    std::shared_ptr<const BuildingOperationRecord> lastOperation;

    BuildingsController() = default;
    BuildingsController(const BuildingsController&) = delete;
    BuildingsController& operator=(const BuildingsController&) = delete;
    virtual ~BuildingsController() = default;

    // Registry. None of these writes a record.
    // Reads a JSON array of templates, registering each under its id with a count of 0. Text that is not
    // such an array is logged and registers nothing (false).
    virtual bool Init(std::string_view buildingsJson);
    virtual void Clear();
    virtual void ClearTemplates();
    virtual void ClearData();
    virtual void SetTemplates(const std::vector<std::shared_ptr<BuildingStaticModel>>& templates);
    virtual void SetData(const std::vector<std::shared_ptr<BuildingDynamicModel>>& buildings);
    [[nodiscard]] virtual int32_t QuantityOf(const std::string& templateId) const;
    // Non-owning access to the registered objects; callers may edit them in place.
    [[nodiscard]] virtual BuildingStaticModel* GetTemplate(const std::string& id) const;
    [[nodiscard]] virtual BuildingDynamicModel* GetData(const std::string& id) const;
    virtual void RemoveData(const std::string& id);
    [[nodiscard]] virtual std::string TemplatesList() const;
    virtual void UpdateTime(int32_t newTime);
    [[nodiscard]] virtual bool IsValidId(const std::string& id) const;
    [[nodiscard]] virtual bool IsIdAvailable(const std::string& id) const;

    // Requirements and workers.
    [[nodiscard]] virtual int32_t CalculateWorkerCapacity(const std::string& workerId) const;
    [[nodiscard]] virtual int32_t CalculateWorkersInUse(const std::string& workerId) const;
    virtual bool IsWorkerAvailable(const std::string& workerId, bool recordOperation = false);
    virtual void UseWorker(const std::string& workerId);
    virtual void FreeWorker(const std::string& workerId);
    [[nodiscard]] virtual bool RequiresWorker(const std::string& templateId) const;
    [[nodiscard]] virtual bool CanBeBuiltByQuantity(const std::string& templateId) const;
    [[nodiscard]] virtual bool CanBeBuiltByLevel(const std::string& templateId, int32_t level) const;
    [[nodiscard]] virtual bool CanBeBuiltByResources(const std::string& templateId, int32_t level) const;
    [[nodiscard]] virtual int32_t GetMainBuildingRequirement(const std::string& templateId,
                                                             int32_t level) const;

    // Construction.
    virtual bool Create(const std::string& id, const std::string& templateId, bool spendResources = true);
    virtual bool CreateInternal(const std::string& id, const std::string& templateId, bool spendResources,
                                bool recordOperation);
    virtual bool CreateInstantly(const std::string& id, const std::string& templateId,
                                 bool spendResources = true);
    virtual bool CreateInstantlyInternal(const std::string& id, const std::string& templateId,
                                         bool spendResources, bool recordOperation);
    virtual bool Build(const std::string& id, int32_t level, bool spendResources = true);
    virtual bool BuildInternal(const std::string& id, int32_t level, bool spendResources,
                               bool recordOperation);
    virtual bool BuildInstantly(const std::string& id, int32_t level, bool spendResources = true);
    virtual bool BuildInstantlyInternal(const std::string& id, int32_t level, bool spendResources,
                                        bool recordOperation);
    // True for "none"; else whether the warehouse holds at least `amount`.
    [[nodiscard]] virtual bool HasEnoughResources(const std::string& resource, int32_t amount) const;
    virtual bool CheckBuildCompletion(const std::string& id);
    virtual bool CheckBuildCompletionInternal(const std::string& id, bool recordOperation);
    virtual int32_t CalculateBuildRemainingTime(const std::string& id, int32_t level);
    virtual int32_t CalculateBuildRemainingTimeInternal(const std::string& id, int32_t level,
                                                        bool recordOperation);
    virtual int32_t CalculateCreatePremiumCost(const std::string& templateId);
    virtual int32_t CalculateCreatePremiumCostInternal(const std::string& templateId, bool recordOperation);
    virtual int32_t CalculateBuildPremiumCost(const std::string& id, int32_t level);
    virtual int32_t CalculateBuildPremiumCostInternal(const std::string& id, int32_t level,
                                                      bool recordOperation);
    virtual int32_t CalculateFinishPremiumCost(const std::string& id, int32_t level);
    virtual int32_t CalculateFinishPremiumCostInternal(const std::string& id, int32_t level,
                                                       bool recordOperation);
    virtual bool FinishBuild(const std::string& id);
    virtual bool FinishBuildInternal(const std::string& id, bool recordOperation);
    virtual bool FinishBuildInstantly(const std::string& id, bool spendResources = true);
    virtual bool FinishBuildInstantlyInternal(const std::string& id, bool spendResources,
                                              bool recordOperation);
    virtual bool CancelBuild(const std::string& id);
    virtual bool CancelBuildInternal(const std::string& id, bool recordOperation);
    virtual bool Destroy(const std::string& id);
    virtual bool DestroyInternal(const std::string& id, bool recordOperation);

    // Production, boost and collection. The int-returning operations answer 0 when refused.
    [[nodiscard]] virtual int32_t CalculateMaxCapacity(const std::string& resource) const;
    [[nodiscard]] virtual int32_t CalculateCurrentAmount(const std::string& resource) const;
    virtual int32_t ProduceResources(const std::string& id);
    virtual int32_t ProduceResourcesInternal(const std::string& id, bool recordOperation);
    virtual int32_t ProduceCombinedResources(const std::string& id);
    virtual int32_t ProduceCombinedResourcesInternal(const std::string& id, bool recordOperation);
    virtual bool UpdateLastProductionTime(const std::string& id);
    virtual bool UpdateLastProductionTimeInternal(const std::string& id, bool recordOperation);
    virtual int32_t CollectResources(const std::string& id);
    virtual int32_t CollectResourcesInternal(const std::string& id, bool recordOperation);
    virtual int32_t RemoveResources(const std::string& id, int32_t amount);
    virtual int32_t RemoveResourcesInternal(const std::string& id, int32_t amount, bool recordOperation);
    virtual bool BoostProduction(const std::string& id);
    virtual bool BoostProductionInternal(const std::string& id, bool recordOperation);
    virtual int32_t CalculateRemainingBoostTime(const std::string& id);
    virtual bool UpdateBoostState(const std::string& id);
    virtual bool UpdateBoostStateInternal(const std::string& id, bool recordOperation);

    // Refusal records, one per code; `time` is the engine clock.
    using RecordPtr = std::shared_ptr<BuildingOperationRecord>;
    virtual RecordPtr GenerateMissingTemplateError(const std::string& templateId, int32_t atTime);
    virtual RecordPtr GenerateMissingDataError(const std::string& dataId, int32_t atTime);
    virtual RecordPtr GenerateMissingMainBuildingError(const std::string& dataId,
                                                       const std::string& templateId, int32_t atTime);
    virtual RecordPtr GenerateMaxQuantityReachedError(const std::string& dataId,
                                                      const std::string& templateId, int32_t atTime);
    virtual RecordPtr GenerateInvalidDefinitionError(const std::string& dataId, const std::string& templateId,
                                                     int32_t atTime);
    virtual RecordPtr GenerateMaxLevelReachedError(const std::string& dataId, const std::string& templateId,
                                                   int32_t atTime);
    virtual RecordPtr GenerateNoResourcesError(const std::string& dataId, const std::string& templateId,
                                               int32_t atTime);
    virtual RecordPtr GenerateNoProductionError(const std::string& dataId, const std::string& templateId,
                                                int32_t atTime);
    virtual RecordPtr GenerateInvalidOperationError(const std::string& dataId, const std::string& templateId,
                                                    int32_t atTime);
    virtual RecordPtr GenerateInvalidMainBuildingLevelError(const std::string& dataId,
                                                            const std::string& templateId, int32_t atTime);
    virtual RecordPtr GenerateInvalidIdError(const std::string& id);
    virtual RecordPtr GenerateIdUsedError(const std::string& id);
    virtual RecordPtr GenerateInvalidStateError(const std::string& dataId, const std::string& templateId);
    virtual RecordPtr GenerateWorkerNotAvailableError(const std::string& dataId,
                                                      const std::string& templateId, int32_t atTime);
    virtual RecordPtr GenerateAllWorkersUsedError(int32_t currentWorkersUsed, int32_t workersCapacity,
                                                  int32_t workersInResources);

    // The production formulas; times in seconds, `production` per hour.
    [[nodiscard]] static double CalculateRegularProduction(double production, int32_t lastCollectionTime,
                                                           int32_t currentTime);
    [[nodiscard]] static double CalculateBoostedProduction(double production, int32_t lastCollectionTime,
                                                           int32_t boostStartTime, int32_t boostDuration,
                                                           double boostFactor, int32_t currentTime);
    [[nodiscard]] static double CalculateProduction(double production, int32_t lastCollectionTime,
                                                    int32_t boostStartTime, int32_t boostDuration,
                                                    double boostFactor, int32_t currentTime);

  protected:
    // Stores a refusal (always) and answers false, so bodies can `return Refuse(...)`.
    bool Refuse(RecordPtr record);
    int32_t RefuseWith(RecordPtr record, int32_t failure) {
        Refuse(std::move(record));
        return failure;
    }
    // Stores a success record with both ids and the moved resources.
    void RecordSuccess(std::optional<std::string> dataId, std::optional<std::string> templateId,
                       std::vector<std::string> movedResources = {}, std::vector<int32_t> movedAmounts = {},
                       int32_t xp = 0);

  private:
    struct PassResult;

    // The main-building checks of a creation or construction (none for the main building itself): the main
    // building must exist, then the quantity limit (creations only) and the level requirement must hold.
    bool PassesMainChecks(const std::string& id, const std::string& templateId, int32_t level, bool creation);
    // Whether both costs of `level` are covered (a level whose two costs name one resource needs the sum).
    [[nodiscard]] bool CoversCosts(const BuildingStaticModel& model, int64_t level) const;
    [[nodiscard]] int32_t PremiumPriceOfLevel(const BuildingStaticModel& model, int64_t level) const;
    // Runs the production pass shared by both rules; see the .cpp.
    PassResult RunProductionPass(BuildingDynamicModel& data, const BuildingStaticModel& model, bool combined);
    [[nodiscard]] BuildingStaticModel* TemplateOf(const BuildingDynamicModel& data) const;
};

}  // namespace framework_extras::buildings
