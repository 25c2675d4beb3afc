// Production, boost, collection and premium prices of the building system.

#include "core/analytics_events/ResourceEvent.h"
#include "data/calls/templates/CallBoost.h"
#include "data/calls/templates/CallCollect.h"
#include "data/calls/templates/CallProduce.h"
#include "data/errors/ErrorCodes.h"
#include "data/gamedata/IGameStaticModel.h"
#include "framework_extras/systems/BuildingSystem.h"

namespace framework_extras::systems {

using core::analytics_events::ResourceEvent;
using data::errors::ErrorCodes;
namespace calls = data::calls::templates;

// The collected amount reaches the engine warehouse only; the account receives it through the reply's
// account record. The call leaves whatever the engine answered, a refusal or an amount of 0 included.
int BuildingSystem::CollectResources(const std::string& id) {
    // The engine works on its own clock and resource amounts, so both are brought up to date
    // before it produces or collects anything.
    Update();
    const auto state = StateRecord(id);
    // A building the player state does not hold ends here with 0: the engine is not asked to
    // produce and no call leaves.
    if (!state) return 0;
    const auto definition = gameStaticModel_ ? gameStaticModel_->GetBuilding(state->templateId) : nullptr;
    const std::string templateId = state->templateId;
    // Production has to come before the collection below, which takes what it yields. A building
    // without a definition goes the combined way.
    if (definition && definition->produce_when_full)
        buildingsController_->ProduceResources(id);
    else
        buildingsController_->ProduceCombinedResources(id);
    const int amount = buildingsController_->CollectResources(id);
    // Read straight after the collection, because the next engine operation leaves a record of its
    // own. The success handler shares this one and reports from it when the reply arrives.
    const auto record = LastOperation();
    const std::string itemId = definition ? definition->id : templateId;

    // Without a factory the call is null; Send then logs it and sends nothing, and the engine's
    // amount is still returned.
    auto call = MakeCall<calls::CallCollect>();
    if (call) call->SetId(id);
    Send(
        call, "a collection",
        [this, itemId, record] {
            if (record) TrackBuildingEvents(ResourceEvent::EType::Addition, "Collect", itemId, *record);
        },
        [this, id, templateId](int code) {
            SendError("BUILDING_COLLECT_FAILED", "Failed to collect resources from building " + id + "(" +
                                                     templateId + ") with error code " +
                                                     std::to_string(code));
            SendSyncErrorEvent();
        });
    return amount;
}

// Two calls leave, the produce call first; the engine itself produces only inside CollectResources.
int BuildingSystem::ProduceAndCollectResources(const std::string& id) {
    Update();
    const auto state = StateRecord(id);
    // Checked here as well as in CollectResources, so that no produce call leaves for an unknown
    // building.
    if (!state) return 0;
    const std::string templateId = state->templateId;
    auto call = MakeCall<calls::CallProduce>();
    if (call) call->SetId(id);
    // There is no success handler, as the resources are reported by the collection that follows;
    // only a failure is handled here.
    Send(call, "a production", nullptr, [this, id, templateId](int code) {
        SendError("BUILDING_PRODUCE_FAILED", "Failed to produce resources from building " + id + "(" +
                                                 templateId + ") with error code " + std::to_string(code));
        SendSyncErrorEvent();
    });
    // Runs whether or not the produce call could be made. The method is virtual, so a subclass's
    // collection is used here too.
    return CollectResources(id);
}

// A boost always costs its premium, whatever the caller wants.
int BuildingSystem::BoostProduction(const std::string& id) {
    Update();
    buildingsController_->BoostProduction(id);
    const auto record = LastOperation();
    // The engine's answer is taken from its record, not from the call above. No record gives
    // UnexpectedException, a refusal gives the engine's own code, and in both cases nothing is
    // charged or sent.
    if (!record || record->errorCode != ErrorCodes::BuildingsNone)
        return record ? record->errorCode : ErrorCodes::UnexpectedException;
    // The account pays before the call leaves, and the failure handler below does not give the
    // premium back.
    ApplyResourceCosts(*record);

    auto call = MakeCall<calls::CallBoost>();
    if (call) call->SetId(id);
    const auto state = StateRecord(id);
    const std::string templateId = state ? state->templateId : std::string();
    const auto definition = gameStaticModel_ ? gameStaticModel_->GetBuilding(templateId) : nullptr;
    // A definition named "Farm" gives "BOOST-Farm"; without a definition the item id is just
    // "BOOST-".
    const std::string itemId = "BOOST-" + (definition ? definition->name : std::string());
    Send(
        call, "a boost",
        [this, id, itemId, record] {
            // Looks the building up again at reply time, so the state tested is the one held then.
            // The spending reaches analytics only if that state shows the boost.
            if (ValidateBoostProduction(id))
                TrackBuildingEvents(ResourceEvent::EType::Substraction, "Boost", itemId, *record);
            else
                SendSyncErrorEvent();
        },
        [this, id, templateId](int code) {
            SendError("BUILDING_BOOST_FAILED", "Failed to boost production of building " + id + "(" +
                                                   templateId + ") with error code " + std::to_string(code));
            SendSyncErrorEvent();
        });
    return record->errorCode;
}

// The flag is a number and any value but 0 counts as boosted. A building missing from the player
// state counts as not boosted.
bool BuildingSystem::ValidateBoostProduction(const std::string& id) const {
    const auto record = StateRecord(id);
    return record && record->bIsBoosted != 0;
}

bool BuildingSystem::UpdateBoostState(const std::string& id) {
    Update();
    return buildingsController_->UpdateBoostState(id);
}

// Sets the clock alone, since the remaining time is measured against it; the resource amounts are
// left as they were.
int BuildingSystem::CalculateRemainingBoostTime(const std::string& id) {
    UpdateTime();
    return buildingsController_->CalculateRemainingBoostTime(id);
}

// Being const, it cannot call Update first. ChestSystem prices waiting time through the same
// conversion, with "time" as the resource name.
int BuildingSystem::GetPremiumForResource(const std::string& resourceName, int amount) const {
    return buildingsController_->resources->CalculateConversionToPremium(resourceName, amount);
}

}  // namespace framework_extras::systems
