/*
 * Repeatedly sends the attribution id to the server until the user has a campaign or a time budget
 * runs out. Initialize starts the loop as a routine, and Inject must have run before it to supply
 * the model, call factory and provider.
 */
#include "services/analytics/AttributionResolveSystem.h"

#include "data/account/UserModel.h"
#include "data/calls/CallResolveAttribution.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallFactory.h"
#include "platform/di/DiContainer.h"
#include "platform/routines/Waits.h"
#include "services/analytics/AttributionAnalyticsProvider.h"

namespace services::analytics {

void AttributionResolveSystem::InjectDependencies(
    std::shared_ptr<data::account::UserModel> userModel,
    std::shared_ptr<data::gamedata::IGameDynamicModel> gameDynamicModel,
    std::shared_ptr<data::server::CallFactory> callFactory,
    std::shared_ptr<AttributionAnalyticsProvider> attributionProvider) {
    userModel_ = std::move(userModel);
    gameDynamicModel_ = std::move(gameDynamicModel);
    callFactory_ = std::move(callFactory);
    attributionProvider_ = std::move(attributionProvider);
}

// A dependency may come back null, so each use below is guarded.
void AttributionResolveSystem::Inject(platform::DiContainer& container) {
    InjectDependencies(container.TryResolve<data::account::UserModel>(),
                       container.TryResolve<data::gamedata::IGameDynamicModel>(),
                       container.TryResolve<data::server::CallFactory>(),
                       container.TryResolve<AttributionAnalyticsProvider>());
}

void AttributionResolveSystem::Initialize() {
    // Stops a loop still running from an earlier call, so two never send side by side.
    EndRoutine();
    routine_ = StartRoutine(Attribute());
}

void AttributionResolveSystem::EndRoutine() {
    if (routine_.IsRunning()) StopRoutine(routine_);
    routine_ = {};
}

bool AttributionResolveSystem::HasCampaign() const {
    return userModel_ && userModel_->Campaign && !userModel_->Campaign->empty();
}

platform::Routine AttributionResolveSystem::Attribute() {
    // Without the model or the variable the budget is 0, and the loop ends without sending.
    std::int64_t budget =
        gameDynamicModel_ ? gameDynamicModel_->GetVariableLong(TRY_TO_ATTRIBUTE_GAME_VARIABLE, 0) : 0;
    const platform::WaitForSeconds wait(static_cast<double>(ROUTINE_WAIT_TIME));
    // One constant sets both the wait and the deduction. A budget of 2.5 waits gives three passes:
    // 2.5, 1.5 and 0.5 are above zero, then -0.5 ends it.
    while (budget > 0 && !HasCampaign()) {
        const std::string id =
            attributionProvider_ ? attributionProvider_->GetAttributionId() : std::string();
        if (!id.empty() && callFactory_) {
            if (const auto call = callFactory_->Create<data::calls::CallResolveAttribution>()) {
                call->SetAppsflyerId(id);
                call->SetResolveTestAb(1);
                call->Call(nullptr, nullptr);
            }
        }
        budget -= ROUTINE_WAIT_TIME;
        co_await wait;
    }
    routine_ = {};
}

}  // namespace services::analytics
