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

BuildingSystem::BuildingSystem() : BuildingSystem(Services{}) {}

BuildingSystem::BuildingSystem(Services services)
    : _buildingsController(services.buildingsController ? std::move(services.buildingsController)
                                                        : std::make_shared<buildings::BuildingsController>()),
      _buildingWarehouse(std::move(services.buildingWarehouse)),
      _charactersWarehouse(std::move(services.charactersWarehouse)),
      _gameStaticModel(std::move(services.gameStaticModel)),
      _gameDynamicModel(std::move(services.gameDynamicModel)),
      analyticsProvider_(std::move(services.analyticsProvider)),
      _userController(std::move(services.userController)),
      _serverTime(std::move(services.serverTime)),
      callFactory_(std::move(services.callFactory)),
      _buildingFactory(std::move(services.buildingFactory)),
      _random(std::random_device{}()) {}

void BuildingSystem::Inject(platform::DiContainer& container) {
    if (auto engine = container.TryResolve<buildings::BuildingsController>()) _buildingsController = engine;
    _buildingWarehouse = container.TryResolve<data::gamedata::IWarehouse<Building>>();
    _charactersWarehouse = container.TryResolve<data::gamedata::IWarehouse<Character>>();
    _gameStaticModel = container.TryResolve<data::gamedata::IGameStaticModel>();
    _gameDynamicModel = container.TryResolve<data::gamedata::IGameDynamicModel>();
    analyticsProvider_ = container.TryResolve<core::analytics_events::IAnalyticsProvider>();
    _userController = container.TryResolve<data::account::UserController>();
    _serverTime = container.TryResolve<data::server::ServerTimeController>();
    callFactory_ = container.TryResolve<data::server::CallFactory>();
    _buildingFactory = container.TryResolve<Building::Factory>();
}

// ---- Set-up and synchronisation ----

void BuildingSystem::Init() {
    auto& engine = *_buildingsController;
    engine.Clear();
    if (_gameStaticModel) {
        for (const auto& id : _gameStaticModel->Buildings()) {
            engine.buildings_templates[id] = _gameStaticModel->GetBuilding(id);
        }
    }
    const auto records = _gameDynamicModel ? _gameDynamicModel->GetBuildingsArray()
                                           : std::vector<std::shared_ptr<BuildingRecord>>{};
    engine.SetData(records);
    buildings.clear();
    for (const auto& record : records) {
        const auto wrapper = _buildingWarehouse ? _buildingWarehouse->Find(record->id) : nullptr;
        if (!wrapper) {
            platform::Log::Warning("BuildingSystem: building " + record->id +
                                   " has no wrapper in the building registry; it is left out of the list.");
            continue;
        }
        buildings.push_back(wrapper);
    }
    std::vector<buildings::ResourceStaticModel> definitions;
    if (_gameStaticModel) {
        for (const auto& definition : _gameStaticModel->GetResourcesArray()) {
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
    _buildingsController->UpdateTime(_serverTime ? _serverTime->GetServerTimestamp() : 0);
}

void BuildingSystem::UpdateResources() {
    if (!_gameStaticModel) return;
    for (const auto& id : _gameStaticModel->Resources()) {
        _buildingsController->resources->Set(id, AccountAmount(id));
    }
}

int BuildingSystem::AccountAmount(const std::string& resource) const {
    return _userController ? _userController->GetResourceAmount(resource) : 0;
}

std::shared_ptr<const BuildingSystem::OperationRecord> BuildingSystem::LastOperation() const {
    return _buildingsController->lastOperation;
}

std::shared_ptr<BuildingSystem::BuildingRecord> BuildingSystem::StateRecord(const std::string& id) const {
    return _gameDynamicModel ? _gameDynamicModel->GetBuilding(id) : nullptr;
}

bool BuildingSystem::CheckBuildCompletion(const std::string& id) {
    return _buildingsController->CheckBuildCompletion(id);
}

int BuildingSystem::CalculateBuildRemainingTime(const std::string& id, int level) {
    UpdateTime();
    return _buildingsController->CalculateBuildRemainingTime(id, level);
}

std::string BuildingSystem::GetNewBuildingId(const std::string& templateId) {
    if (templateId == _buildingsController->main_building_id) return templateId;
    const platform::DateTime now =
        _serverTime ? _serverTime->GetServerTime() : platform::DateTime::UnixEpoch();
    return core::util::RandomIdGenerator::GenerateNewId(now, _random);
}

int BuildingSystem::GetMaxCapacity(const std::string& resourceName) {
    const int stored = _buildingsController->CalculateMaxCapacity(resourceName);
    const auto definition = _gameStaticModel ? _gameStaticModel->GetResource(resourceName) : nullptr;
    return std::max(stored, definition ? definition->min_warehouse_capacity : 0);
}

// ---- Shared bookkeeping ----

std::shared_ptr<BuildingSystem::Character> BuildingSystem::user() {
    if (_user) return _user;
    const auto record = _gameDynamicModel ? _gameDynamicModel->GetMainCharacter() : nullptr;
    if (record && record->id && _charactersWarehouse) _user = _charactersWarehouse->Find(record->id);
    return _user;
}

void BuildingSystem::AddExperience(const OperationRecord& record) {
    const auto character = user();
    if (!character || !character->Data) {
        platform::Log::Warning("BuildingSystem: no main character to receive " + std::to_string(record.xp) +
                               " experience.");
        return;
    }
    character->Data->xp.SetValue(character->Data->xp.Value() + record.xp);
}

void BuildingSystem::AddBuilding(const std::string& id) {
    const auto found = _buildingsController->buildings_data.find(id);
    if (found == _buildingsController->buildings_data.end()) return;
    const auto& record = found->second;
    const auto definition = _gameStaticModel ? _gameStaticModel->GetBuilding(record->templateId) : nullptr;
    auto wrapper = _buildingFactory ? _buildingFactory->Create(definition, record) : nullptr;
    if (!wrapper) wrapper = std::make_shared<Building>();
    wrapper->Init(definition, record);
    if (_gameDynamicModel) _gameDynamicModel->SetBuilding(id, record);
    if (_buildingWarehouse) _buildingWarehouse->RegisterAndResolve(id, wrapper);
    buildings.push_back(std::move(wrapper));
}

void BuildingSystem::ApplyResourceCosts(const OperationRecord& record) {
    if (!_userController) return;
    for (std::size_t i = 0; i < record.resources.size() && i < record.amounts.size(); ++i) {
        if (record.amounts[i] != 0)
            _userController->AddResourceAmount(record.resources[i], -record.amounts[i]);
    }
}

void BuildingSystem::ApplyResourceRewards(const OperationRecord& record) {
    if (!_userController) return;
    for (std::size_t i = 0; i < record.resources.size() && i < record.amounts.size(); ++i) {
        int amount = record.amounts[i];
        if (amount == 0) continue;
        const std::string& resource = record.resources[i];
        // The cap reads the definition's minimum capacity: a refund the game data does not define is
        // not credited.
        if (!_gameStaticModel || !_gameStaticModel->GetResource(resource)) {
            platform::Log::Warning("BuildingSystem: refund of " + std::to_string(amount) + " " + resource +
                                   " skipped; the resource has no definition.");
            continue;
        }
        const int cap = GetMaxCapacity(resource);
        const int current = AccountAmount(resource);
        if (amount + current > cap) amount = cap - current;
        _userController->AddResourceAmount(resource, amount);
    }
}

void BuildingSystem::TrackBuildEvents(const std::string& itemType, const OperationRecord& record,
                                      const std::string& buildingId) {
    const auto state = StateRecord(buildingId);
    const auto definition =
        state && _gameStaticModel ? _gameStaticModel->GetBuilding(state->templateId) : nullptr;
    TrackBuildingEvents(ResourceEvent::EType::Substraction, itemType, definition ? definition->name : "",
                        record);
}

void BuildingSystem::TrackBuildingEvents(ResourceEvent::EType eventType, const std::string& itemType,
                                         const std::string& itemId, const OperationRecord& record) {
    if (!analyticsProvider_) return;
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
    if (!call) {
        platform::Log::Error(std::string("BuildingSystem: no call could be made for ") + what +
                             "; the local change stays unsent.");
        return;
    }
    call->SetTime(_buildingsController->time);
    std::weak_ptr<int> alive = _alive;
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
    return record && record->level == 0 && record->templateId == templateId;
}

bool BuildingSystem::ValidateCreate(const std::string& id, const std::string& templateId) const {
    return CommonValidateCallCreate(StateRecord(id).get(), templateId);
}

bool BuildingSystem::ValidateCreateInstantly(const std::string& id, const std::string& templateId) const {
    const auto record = StateRecord(id);
    return CommonValidateCallCreate(record.get(), templateId) && record->bIsBuilding == 0;
}

bool BuildingSystem::ValidateBuild(const std::string& id, int level) const {
    const auto record = StateRecord(id);
    return record && record->level == level + 1 && record->bIsBuilding != 0;
}

bool BuildingSystem::ValidateBuildInstantly(const std::string& id, int level) const {
    const auto record = StateRecord(id);
    return record && record->level == level + 1 && record->bIsBuilding == 0;
}

bool BuildingSystem::ValidateCancelBuild(const std::string& id, int levelBefore) const {
    const int oldLevel = levelBefore - 1;
    if (oldLevel < 0) return false;
    const auto record = StateRecord(id);
    return record && record->level == oldLevel && record->bIsBuilding == 0;
}

bool BuildingSystem::ValidateFinishBuild(const std::string& id, int levelBefore) const {
    const auto record = StateRecord(id);
    return record && record->level == levelBefore && record->bIsBuilding == 0;
}

bool BuildingSystem::ValidateFinishBuildInstantly(const std::string& id, int levelBefore) const {
    return ValidateFinishBuild(id, levelBefore);
}

// ---- Construction ----

int BuildingSystem::Create(const std::string& id, const std::string& templateId, bool spendResources) {
    Update();
    _buildingsController->Create(id, templateId, spendResources);
    const auto record = LastOperation();
    if (!record || record->errorCode != ErrorCodes::BuildingsNone)
        return record ? record->errorCode : ErrorCodes::UnexpectedException;
    if (spendResources) ApplyResourceCosts(*record);
    AddBuilding(id);

    const bool main = id == _buildingsController->main_building_id;
    std::shared_ptr<calls::CallBuildingsBase> call;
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
    _buildingsController->CreateInstantly(id, templateId, spendResources);
    const auto record = LastOperation();
    if (!record || record->errorCode != ErrorCodes::BuildingsNone)
        return record ? record->errorCode : ErrorCodes::UnexpectedException;
    if (spendResources) ApplyResourceCosts(*record);
    AddBuilding(id);

    auto call = MakeCall<calls::CallCreateInstantly>();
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
    AddExperience(*record);
    return record->errorCode;
}

int BuildingSystem::Build(const std::string& id, int level, bool spendResources) {
    Update();
    _buildingsController->Build(id, level + 1, spendResources);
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
    _buildingsController->BuildInstantly(id, level + 1, spendResources);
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
    AddExperience(*record);
    return record->errorCode;
}

int BuildingSystem::CancelBuild(const std::string& id) {
    const auto before = StateRecord(id);
    const int levelBefore = before ? before->level : 0;
    const std::string templateId = before ? before->templateId : std::string();
    Update();
    _buildingsController->CancelBuild(id);
    const auto record = LastOperation();
    if (!record || record->errorCode != ErrorCodes::BuildingsNone)
        return record ? record->errorCode : ErrorCodes::UnexpectedException;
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
    const int levelBefore = before ? before->level : 0;
    const std::string templateId = before ? before->templateId : std::string();
    Update();
    _buildingsController->FinishBuild(id);
    const auto record = LastOperation();
    if (!record || record->errorCode != ErrorCodes::BuildingsNone)
        return record ? record->errorCode : ErrorCodes::UnexpectedException;
    if (spendResources) ApplyResourceCosts(*record);

    auto call = MakeCall<calls::CallFinishLevelUp>();
    if (call) call->SetId(id);
    Send(
        call, "a finish",
        [this, id, levelBefore] {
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
    _buildingsController->FinishBuildInstantly(id, spendResources);
    const auto record = LastOperation();
    if (!record || record->errorCode != ErrorCodes::BuildingsNone)
        return record ? record->errorCode : ErrorCodes::UnexpectedException;
    if (spendResources) ApplyResourceCosts(*record);

    auto call = MakeCall<calls::CallFinishLevelUpInstantly>();
    if (call) call->SetId(id);
    Send(
        call, "an instant finish",
        [this, id, levelBefore, record] {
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
    const auto* data = _buildingsController->GetData(id);
    return data ? data->templateId : std::string();
}

}  // namespace framework_extras::systems
