/*
 * Runs each building operation on the local engine first and then reports it to the server. An
 * operation refreshes the engine's clock and resources, lets the engine decide, and reads the
 * outcome from LastOperation; an error code ends it there. Otherwise the costs or refunds are
 * booked on the account and a call is sent, and the caller gets the engine's code without waiting
 * for the reply. When the reply comes, the record in the dynamic game model is compared with what
 * the operation should have led to, which decides between analytics and a sync error. Init fills
 * the engine with templates, records and resource definitions, so it belongs before the
 * operations.
 */
#include "framework_extras/systems/BuildingSystem.h"

#include <algorithm>
#include <random>
#include <utility>

#include "core/analytics_events/ErrorEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/time/RandomIdGenerator.h"
#include "data/account/UserController.h"
#include "data/calls/templates/CallCancelLevelUp.h"
#include "data/calls/templates/CallCreate.h"
#include "data/calls/templates/CallCreateInstantly.h"
#include "data/calls/templates/CallCreateMainBuilding.h"
#include "data/calls/templates/CallFinishLevelUp.h"
#include "data/calls/templates/CallFinishLevelUpInstantly.h"
#include "data/calls/templates/CallLevelUp.h"
#include "data/calls/templates/CallLevelUpInstantly.h"
#include "data/errors/ErrorCodes.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/gamedata/IGameStaticModel.h"
#include "data/server/ServerTimeController.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace framework_extras::systems {

using core::analytics_events::ErrorEvent;
using core::analytics_events::ResourceEvent;
using data::errors::ErrorCodes;
namespace calls = data::calls::templates;

// Leaves all services null except the engine, which the other constructor creates when none is
// given.
BuildingSystem::BuildingSystem() : BuildingSystem(Services{}) {}

BuildingSystem::BuildingSystem(Services services)
    : buildingsController_(services.buildingsController ? std::move(services.buildingsController)
                                                        : std::make_shared<buildings::BuildingsController>()),
      buildingWarehouse_(std::move(services.buildingWarehouse)),
      charactersWarehouse_(std::move(services.charactersWarehouse)),
      gameStaticModel_(std::move(services.gameStaticModel)),
      gameDynamicModel_(std::move(services.gameDynamicModel)),
      analyticsProvider_(std::move(services.analyticsProvider)),
      userController_(std::move(services.userController)),
      serverTime_(std::move(services.serverTime)),
      callFactory_(std::move(services.callFactory)),
      buildingFactory_(std::move(services.buildingFactory)),
      random_(std::random_device{}()) {}

void BuildingSystem::Inject(platform::DiContainer& container) {
    // The present engine is kept when the container has none, because the methods dereference
    // buildingsController_ without a null check. The other services are overwritten even with
    // null, and their users test for that.
    if (auto engine = container.TryResolve<buildings::BuildingsController>()) buildingsController_ = engine;
    buildingWarehouse_ = container.TryResolve<data::gamedata::IWarehouse<Building>>();
    charactersWarehouse_ = container.TryResolve<data::gamedata::IWarehouse<Character>>();
    gameStaticModel_ = container.TryResolve<data::gamedata::IGameStaticModel>();
    gameDynamicModel_ = container.TryResolve<data::gamedata::IGameDynamicModel>();
    analyticsProvider_ = container.TryResolve<core::analytics_events::IAnalyticsProvider>();
    userController_ = container.TryResolve<data::account::UserController>();
    serverTime_ = container.TryResolve<data::server::ServerTimeController>();
    callFactory_ = container.TryResolve<data::server::CallFactory>();
    buildingFactory_ = container.TryResolve<Building::Factory>();
}

// ---- Set-up and synchronisation ----

void BuildingSystem::Init() {
    // Init rebuilds both the engine's contents and the buildings list from the game data, so it
    // can run again when that data has changed.
    auto& engine = *buildingsController_;
    engine.Clear();
    if (gameStaticModel_) {
        for (const auto& id : gameStaticModel_->Buildings()) {
            engine.buildings_templates[id] = gameStaticModel_->GetBuilding(id);
        }
    }
    const auto records = gameDynamicModel_ ? gameDynamicModel_->GetBuildingsArray()
                                           : std::vector<std::shared_ptr<BuildingRecord>>{};
    engine.SetData(records);
    buildings.clear();
    for (const auto& record : records) {
        // The engine has already received all the records, so a building without a wrapper still
        // takes part in its calculations and is missing only from the buildings list.
        const auto wrapper = buildingWarehouse_ ? buildingWarehouse_->Find(record->id) : nullptr;
        if (!wrapper) {
            platform::Log::Warning("BuildingSystem: building " + record->id +
                                   " has no wrapper in the building registry; it is left out of the list.");
            continue;
        }
        buildings.push_back(wrapper);
    }
    std::vector<buildings::ResourceStaticModel> definitions;
    if (gameStaticModel_) {
        for (const auto& definition : gameStaticModel_->GetResourcesArray()) {
            // The engine takes definitions by value, so null entries must be dropped before the
            // copy.
            if (definition) definitions.push_back(*definition);
        }
    }
    engine.resources->InitWithArray(definitions);
}

void BuildingSystem::Update() {
    UpdateTime();
    UpdateResources();
}

void BuildingSystem::UpdateTime() {
    // Without a server clock the engine's time is set to 0.
    buildingsController_->UpdateTime(serverTime_ ? serverTime_->GetServerTimestamp() : 0);
}

void BuildingSystem::UpdateResources() {
    // Without static data there is no list of resource ids, and the engine keeps the amounts it
    // had.
    if (!gameStaticModel_) return;
    for (const auto& id : gameStaticModel_->Resources()) {
        // The account is the authority on amounts: each refresh overwrites the engine's copy, so a
        // cost is judged against what the player really has. A resource the game data does not
        // list is not refreshed.
        buildingsController_->resources->Set(id, AccountAmount(id));
    }
}

int BuildingSystem::AccountAmount(const std::string& resource) const {
    return userController_ ? userController_->GetResourceAmount(resource) : 0;
}

std::shared_ptr<const BuildingSystem::OperationRecord> BuildingSystem::LastOperation() const {
    return buildingsController_->lastOperation;
}

std::shared_ptr<BuildingSystem::BuildingRecord> BuildingSystem::StateRecord(const std::string& id) const {
    // Reads the dynamic game model, not the engine. The reply checks depend on this, as they
    // compare the model's record with the result expected from the operation.
    return gameDynamicModel_ ? gameDynamicModel_->GetBuilding(id) : nullptr;
}

bool BuildingSystem::CheckBuildCompletion(const std::string& id) {
    // Uses the engine's clock as it was last set; unlike CalculateBuildRemainingTime, this does
    // not refresh it first.
    return buildingsController_->CheckBuildCompletion(id);
}

int BuildingSystem::CalculateBuildRemainingTime(const std::string& id, int level) {
    // The clock is refreshed first, so that the remaining time is counted from the present server
    // time and not from the last operation.
    UpdateTime();
    return buildingsController_->CalculateBuildRemainingTime(id, level);
}

std::string BuildingSystem::GetNewBuildingId(const std::string& templateId) {
    // The main building's id is its template id, which is how Create recognises it later. Other
    // buildings get a generated id, so several can share one template.
    if (templateId == buildingsController_->main_building_id) return templateId;
    const platform::DateTime now =
        serverTime_ ? serverTime_->GetServerTime() : platform::DateTime::UnixEpoch();
    return core::RandomIdGenerator::GenerateNewId(now, random_);
}

int BuildingSystem::GetMaxCapacity(const std::string& resourceName) {
    const int stored = buildingsController_->CalculateMaxCapacity(resourceName);
    const auto definition = gameStaticModel_ ? gameStaticModel_->GetResource(resourceName) : nullptr;
    // The larger of the engine's capacity and the definition's minimum wins: 300 stored with a
    // minimum of 500 gives 500, while 800 with the same minimum gives 800. A resource without a
    // definition has a minimum of 0.
    return std::max(stored, definition ? definition->min_warehouse_capacity : 0);
}

// ---- Shared bookkeeping ----

std::shared_ptr<BuildingSystem::Character> BuildingSystem::user() {
    // A character once found is returned without another lookup. A failed lookup leaves user_
    // null, so the next call tries again.
    if (user_) return user_;
    const auto record = gameDynamicModel_ ? gameDynamicModel_->GetMainCharacter() : nullptr;
    if (record && record->id && charactersWarehouse_) user_ = charactersWarehouse_->Find(record->id);
    return user_;
}

void BuildingSystem::AddExperience(const OperationRecord& record) {
    const auto character = user();
    // Without a character the experience is logged and dropped; it is not kept for later.
    if (!character || !character->Data) {
        platform::Log::Warning("BuildingSystem: no main character to receive " + std::to_string(record.xp) +
                               " experience.");
        return;
    }
    character->Data->xp.SetValue(character->Data->xp.Value() + record.xp);
}

void BuildingSystem::AddBuilding(const std::string& id) {
    // The engine must have created the building before this runs, since its record is taken from
    // the engine's data. An unknown id changes nothing.
    const auto found = buildingsController_->buildings_data.find(id);
    if (found == buildingsController_->buildings_data.end()) return;
    const auto& record = found->second;
    const auto definition = gameStaticModel_ ? gameStaticModel_->GetBuilding(record->templateId) : nullptr;
    auto wrapper = buildingFactory_ ? buildingFactory_->Create(definition, record) : nullptr;
    // A missing factory, or one that returns null, is made up for by a plain Building. Init runs
    // in both cases, so the wrapper gets its definition and record either way.
    if (!wrapper) wrapper = std::make_shared<Building>();
    wrapper->Init(definition, record);
    // StateRecord reads the dynamic model, so the new record has to be entered there for the reply
    // checks, and for a later cancel or finish, to find the building.
    if (gameDynamicModel_) gameDynamicModel_->SetBuilding(id, record);
    if (buildingWarehouse_) buildingWarehouse_->RegisterAndResolve(id, wrapper);
    buildings.push_back(std::move(wrapper));
}

void BuildingSystem::ApplyResourceCosts(const OperationRecord& record) {
    if (!userController_) return;
    // resources and amounts are parallel lists: entry i of one belongs to entry i of the other.
    // Should their lengths differ, the loop stops at the shorter one.
    for (std::size_t i = 0; i < record.resources.size() && i < record.amounts.size(); ++i) {
        if (record.amounts[i] != 0)
            userController_->AddResourceAmount(record.resources[i], -record.amounts[i]);
    }
}

void BuildingSystem::ApplyResourceRewards(const OperationRecord& record) {
    if (!userController_) return;
    for (std::size_t i = 0; i < record.resources.size() && i < record.amounts.size(); ++i) {
        int amount = record.amounts[i];
        if (amount == 0) continue;
        const std::string& resource = record.resources[i];
        // The cap reads the definition's minimum capacity: a refund the game data does not define is
        // not credited.
        if (!gameStaticModel_ || !gameStaticModel_->GetResource(resource)) {
            platform::Log::Warning("BuildingSystem: refund of " + std::to_string(amount) + " " + resource +
                                   " skipped; the resource has no definition.");
            continue;
        }
        const int cap = GetMaxCapacity(resource);
        const int current = AccountAmount(resource);
        // The refund is cut to the room left in storage. With a cap of 1000 and 900 in the
        // account, a refund of 250 would reach 1150, so only 100 is credited.
        if (amount + current > cap) amount = cap - current;
        userController_->AddResourceAmount(resource, amount);
    }
}

void BuildingSystem::TrackBuildEvents(const std::string& itemType, const OperationRecord& record,
                                      const std::string& buildingId) {
    const auto state = StateRecord(buildingId);
    // The building's id leads to its record, the record to its template and the template to the
    // name used in the event. If a link is missing, the event is still sent with an empty name.
    const auto definition =
        state && gameStaticModel_ ? gameStaticModel_->GetBuilding(state->templateId) : nullptr;
    TrackBuildingEvents(ResourceEvent::EType::Substraction, itemType, definition ? definition->name : "",
                        record);
}

void BuildingSystem::TrackBuildingEvents(ResourceEvent::EType eventType, const std::string& itemType,
                                         const std::string& itemId, const OperationRecord& record) {
    if (!analyticsProvider_) return;
    // Sends one event for each resource with a non-zero amount, so an operation that cost nothing
    // leaves no trace in the analytics.
    for (std::size_t i = 0; i < record.resources.size() && i < record.amounts.size(); ++i) {
        if (record.amounts[i] == 0) continue;
        analyticsProvider_->SendEvent(
            ResourceEvent(eventType, itemType, itemId, record.amounts[i], record.resources[i]));
    }
}

void BuildingSystem::SendError(const std::string& name, const std::string& message) const {
    if (analyticsProvider_)
        analyticsProvider_->SendEvent(ErrorEvent(name, ErrorEvent::ESeverity::Error, message));
}

void BuildingSystem::Send(const std::shared_ptr<calls::CallBuildingsBase>& call, const char* what,
                          std::function<void()> onOk, std::function<void(int)> onFail) {
    // With no call to send, neither callback runs: the operation is not tracked and no sync error
    // is raised, only this log line is written.
    if (!call) {
        platform::Log::Error(std::string("BuildingSystem: no call could be made for ") + what +
                             "; the local change stays unsent.");
        return;
    }
    // The call carries the engine time set by the operation's own Update, so the server is told
    // the moment the local result was worked out for.
    call->SetTime(buildingsController_->time);
    // The callbacks passed in hold a bare this pointer. The weak token expires together with
    // alive_, so a reply that arrives after this object is gone is dropped instead of reaching a
    // dead object.
    std::weak_ptr<int> alive = alive_;
    call->Call(
        [alive, onOk = std::move(onOk)](data::server::CallBase&) {
            if (!alive.expired() && onOk) onOk();
        },
        [alive, onFail = std::move(onFail)](data::server::CallBase& done) {
            if (!alive.expired() && onFail) onFail(done.errorCode);
        });
}

// ---- Reply checks ----

bool BuildingSystem::CommonValidateCallCreate(const BuildingRecord* record,
                                              const std::string& templateId) const {
    // A newly created building has level 0. The template is compared too, so that a different
    // building under the same id does not pass.
    return record && record->level == 0 && record->templateId == templateId;
}

bool BuildingSystem::ValidateCreate(const std::string& id, const std::string& templateId) const {
    return CommonValidateCallCreate(StateRecord(id).get(), templateId);
}

bool BuildingSystem::ValidateCreateInstantly(const std::string& id, const std::string& templateId) const {
    const auto record = StateRecord(id);
    // The common check comes first because it rejects a null record, which the second half would
    // dereference. An instant creation must also have no construction running.
    return CommonValidateCallCreate(record.get(), templateId) && record->bIsBuilding == 0;
}

bool BuildingSystem::ValidateBuild(const std::string& id, int level) const {
    const auto record = StateRecord(id);
    // level is the level before the upgrade. The record takes the new level as soon as
    // construction starts, so upgrading from 2 expects level 3 with the building flag set.
    return record && record->level == level + 1 && record->bIsBuilding != 0;
}

bool BuildingSystem::ValidateBuildInstantly(const std::string& id, int level) const {
    const auto record = StateRecord(id);
    // Expects the same level as ValidateBuild but with the flag cleared, as an instant upgrade
    // leaves no construction running.
    return record && record->level == level + 1 && record->bIsBuilding == 0;
}

bool BuildingSystem::ValidateCancelBuild(const std::string& id, int levelBefore) const {
    // During construction the record already shows the level being built, so a cancel must bring
    // it down by one: 3 before the cancel expects 2 after it. A level of 0, also used when no
    // record was found, cannot pass.
    const int oldLevel = levelBefore - 1;
    if (oldLevel < 0) return false;
    const auto record = StateRecord(id);
    return record && record->level == oldLevel && record->bIsBuilding == 0;
}

bool BuildingSystem::ValidateFinishBuild(const std::string& id, int levelBefore) const {
    const auto record = StateRecord(id);
    // Finishing leaves the level as it was, because it was raised when construction began; only
    // the building flag has to drop.
    return record && record->level == levelBefore && record->bIsBuilding == 0;
}

bool BuildingSystem::ValidateFinishBuildInstantly(const std::string& id, int levelBefore) const {
    return ValidateFinishBuild(id, levelBefore);
}

// ---- Construction ----

int BuildingSystem::Create(const std::string& id, const std::string& templateId, bool spendResources) {
    // The refresh must come before the engine call, which otherwise would judge the request by an
    // old clock and old amounts.
    Update();
    buildingsController_->Create(id, templateId, spendResources);
    const auto record = LastOperation();
    // A refused operation ends here, before anything is charged, registered or sent. A missing
    // record is reported as an unexpected exception.
    if (!record || record->errorCode != ErrorCodes::BuildingsNone)
        return record ? record->errorCode : ErrorCodes::UnexpectedException;
    if (spendResources) ApplyResourceCosts(*record);
    // The building is registered before the call goes out, so that the reply check has a record to
    // look up.
    AddBuilding(id);

    const bool main = id == buildingsController_->main_building_id;
    std::shared_ptr<calls::CallBuildingsBase> call;
    // The main building has its own call, which is given neither a template nor an id. For the
    // others, a call that cannot be made leaves call null and Send logs it.
    if (main) {
        call = MakeCall<calls::CallCreateMainBuilding>();
    } else if (auto create = MakeCall<calls::CallCreate>()) {
        create->SetStaticId(templateId);
        create->SetId(id);
        call = create;
    }
    Send(
        call, "a creation",
        [this, id, templateId, record] {
            // The callback holds its own pointer to the operation's record, as LastOperation could
            // belong to a later operation by the time the reply arrives.
            if (ValidateCreate(id, templateId)) TrackBuildEvents("Build", *record, id);
        },
        [this, templateId](int code) {
            SendError("BUILDING_CREATE_FAILED", "Failed to create building of type " + templateId +
                                                    " with error code " + std::to_string(code));
        });
    return record->errorCode;
}

int BuildingSystem::CreateInstantly(const std::string& id, const std::string& templateId,
                                    bool spendResources) {
    Update();
    buildingsController_->CreateInstantly(id, templateId, spendResources);
    const auto record = LastOperation();
    if (!record || record->errorCode != ErrorCodes::BuildingsNone)
        return record ? record->errorCode : ErrorCodes::UnexpectedException;
    if (spendResources) ApplyResourceCosts(*record);
    AddBuilding(id);

    auto call = MakeCall<calls::CallCreateInstantly>();
    // Only the setters need this guard; a null call is still handed to Send, which reports it.
    if (call) {
        call->SetStaticId(templateId);
        call->SetId(id);
    }
    Send(
        call, "an instant creation",
        [this, id, templateId, record] {
            if (ValidateCreateInstantly(id, templateId))
                TrackBuildEvents("Build", *record, id);
            else
                SendSyncErrorEvent();
        },
        [this, templateId](int code) {
            SendError("BUILDING_CREATE_INSTANTLY_FAILED", "Failed to create building of type " + templateId +
                                                              " using premium with error code " +
                                                              std::to_string(code));
            SendSyncErrorEvent();
        });
    // Experience is credited at once, whatever the server answers. Create gives none, as its
    // building still has to be finished; here the work is already complete.
    AddExperience(*record);
    return record->errorCode;
}

int BuildingSystem::Build(const std::string& id, int level, bool spendResources) {
    Update();
    // The caller passes the present level and the engine takes the target: level 2 asks for 3.
    // ValidateBuild is later given the unchanged level and adds the one itself.
    buildingsController_->Build(id, level + 1, spendResources);
    const auto record = LastOperation();
    if (!record || record->errorCode != ErrorCodes::BuildingsNone)
        return record ? record->errorCode : ErrorCodes::UnexpectedException;
    if (spendResources) ApplyResourceCosts(*record);

    auto call = MakeCall<calls::CallLevelUp>();
    if (call) call->SetId(id);
    Send(
        call, "an upgrade",
        [this, id, level, record] {
            if (ValidateBuild(id, level))
                TrackBuildEvents("Build", *record, id);
            else
                SendSyncErrorEvent();
        },
        [this, id, level](int code) {
            SendError("BUILDING_CREATE_FAILED",
                      "Failed to upgrade building " + id + "(" + EngineTemplateId(id) + ") to level " +
                          std::to_string(level + 1) + " with error code " + std::to_string(code));
            SendSyncErrorEvent();
        });
    return record->errorCode;
}

int BuildingSystem::BuildInstantly(const std::string& id, int level, bool spendResources) {
    Update();
    // As in Build, the engine is given the target level, one above the level passed in.
    buildingsController_->BuildInstantly(id, level + 1, spendResources);
    const auto record = LastOperation();
    if (!record || record->errorCode != ErrorCodes::BuildingsNone)
        return record ? record->errorCode : ErrorCodes::UnexpectedException;
    if (spendResources) ApplyResourceCosts(*record);

    auto call = MakeCall<calls::CallLevelUpInstantly>();
    if (call) call->SetId(id);
    Send(
        call, "an instant upgrade",
        [this, id, level, record] {
            if (ValidateBuildInstantly(id, level))
                TrackBuildEvents("Build", *record, id);
            else
                SendSyncErrorEvent();
        },
        [this, id, level](int code) {
            SendError("BUILDING_BUILD_INSTANTLY_FAILED",
                      "Failed to upgrade building " + id + "(" + EngineTemplateId(id) + ") to level " +
                          std::to_string(level + 1) + " using premium with error code " +
                          std::to_string(code));
            SendSyncErrorEvent();
        });
    // An instant upgrade skips the finishing step, so its experience is added here instead of in
    // FinishBuild.
    AddExperience(*record);
    return record->errorCode;
}

int BuildingSystem::CancelBuild(const std::string& id) {
    const auto before = StateRecord(id);
    // Level and template id are copied out before the engine runs, because the record behind the
    // pointer may be changed by the cancel or by the reply, while both callbacks need the old
    // values.
    const int levelBefore = before ? before->level : 0;
    const std::string templateId = before ? before->templateId : std::string();
    Update();
    buildingsController_->CancelBuild(id);
    const auto record = LastOperation();
    if (!record || record->errorCode != ErrorCodes::BuildingsNone)
        return record ? record->errorCode : ErrorCodes::UnexpectedException;
    // A cancel gives resources back, so the record's amounts are read as refunds here and are
    // limited by storage capacity.
    ApplyResourceRewards(*record);

    auto call = MakeCall<calls::CallCancelLevelUp>();
    if (call) call->SetId(id);
    Send(
        call, "a cancel",
        [this, id, levelBefore, templateId, record] {
            if (ValidateCancelBuild(id, levelBefore))
                TrackBuildingEvents(ResourceEvent::EType::Addition, "Cancel", templateId, *record);
            else
                SendSyncErrorEvent();
        },
        [this, id, templateId](int code) {
            SendError("BUILDING_CANCEL_FAILED", "Failed to cancel construction of building " + id + "(" +
                                                    templateId + ") with error code " + std::to_string(code));
            SendSyncErrorEvent();
        });
    return record->errorCode;
}

int BuildingSystem::FinishBuild(const std::string& id, bool spendResources) {
    const auto before = StateRecord(id);
    // The level is noted before the engine finishes the building, as the reply check expects to
    // find the same level afterwards.
    const int levelBefore = before ? before->level : 0;
    const std::string templateId = before ? before->templateId : std::string();
    Update();
    // The engine's FinishBuild is not given spendResources; the flag only decides whether the
    // costs in the resulting record are taken from the account.
    buildingsController_->FinishBuild(id);
    const auto record = LastOperation();
    if (!record || record->errorCode != ErrorCodes::BuildingsNone)
        return record ? record->errorCode : ErrorCodes::UnexpectedException;
    if (spendResources) ApplyResourceCosts(*record);

    auto call = MakeCall<calls::CallFinishLevelUp>();
    if (call) call->SetId(id);
    Send(
        call, "a finish",
        [this, id, levelBefore] {
            // A matching reply needs no action, as a normal finish is not tracked; only a mismatch
            // is reported.
            if (!ValidateFinishBuild(id, levelBefore)) SendSyncErrorEvent();
        },
        [this, id, templateId](int code) {
            SendError("BUILDING_FINISH_FAILED", "Failed to finish construction of building " + id + "(" +
                                                    templateId + ") with error code " + std::to_string(code));
            SendSyncErrorEvent();
        });
    AddExperience(*record);
    return record->errorCode;
}

int BuildingSystem::FinishBuildInstantly(const std::string& id, bool spendResources) {
    const auto before = StateRecord(id);
    const int levelBefore = before ? before->level : 0;
    const std::string templateId = before ? before->templateId : std::string();
    Update();
    // Here the engine is told whether to spend, and the same flag then decides whether the account
    // is charged.
    buildingsController_->FinishBuildInstantly(id, spendResources);
    const auto record = LastOperation();
    if (!record || record->errorCode != ErrorCodes::BuildingsNone)
        return record ? record->errorCode : ErrorCodes::UnexpectedException;
    if (spendResources) ApplyResourceCosts(*record);

    auto call = MakeCall<calls::CallFinishLevelUpInstantly>();
    if (call) call->SetId(id);
    Send(
        call, "an instant finish",
        [this, id, levelBefore, record] {
            // Unlike a normal finish, an instant one is tracked like a build, with the amounts
            // from its own record.
            if (ValidateFinishBuildInstantly(id, levelBefore))
                TrackBuildEvents("Build", *record, id);
            else
                SendSyncErrorEvent();
        },
        [this, id, templateId](int code) {
            SendError("BUILDING_FINISH_INSTANTLY_FAILED",
                      "Failed to finish building " + id + "(" + templateId +
                          ") using premium with error code " + std::to_string(code));
            SendSyncErrorEvent();
        });
    AddExperience(*record);
    return record->errorCode;
}

std::string BuildingSystem::EngineTemplateId(const std::string& id) const {
    // Asks the engine's data, not the dynamic model. The upgrade failure messages call this when
    // the error arrives, and an id the engine does not know gives an empty string.
    const auto* data = buildingsController_->GetData(id);
    return data ? data->templateId : std::string();
}

}  // namespace framework_extras::systems
