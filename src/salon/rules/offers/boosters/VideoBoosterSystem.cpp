/*
 * Owns the running boosters: builds them from records through the ports, ticks them, and dismisses
 * those that waited too long without being offered. A booster enters the list only when it is
 * fully built, and leaves it through RemoveVideoBooster, Initialize or Dispose. Dismissal does not
 * remove it, so it keeps ticking toward a new offer.
 */
#include "salon/rules/offers/boosters/VideoBoosterSystem.h"

#include <algorithm>
#include <utility>

#include "platform/log/Log.h"
#include "salon/rules/offers/boosters/VeskoVideoBoosterModel.h"

namespace salon::rules {

void VideoBoosterSystem::Initialize() {
    // Drops the boosters without disposing them; Dispose is the call that also resets each one.
    controllers_.clear();
    boostersToDismiss_.clear();
}

void VideoBoosterSystem::Dispose() {
    for (const auto& booster : controllers_) booster->Dispose();
    controllers_.clear();
    boostersToDismiss_.clear();
}

void VideoBoosterSystem::Tick(float deltaTime) {
    // A copy: a listener may create or remove boosters while they tick.
    const auto boosters = controllers_;
    for (const auto& booster : boosters) {
        booster->Tick(deltaTime);
        // Only this model type has an inactive limit; for another type the cast gives null and the
        // booster is never dismissed from here.
        const auto* model = dynamic_cast<const VeskoVideoBoosterModel*>(booster->Model().get());
        if (model && model->ShouldBeDismissed()) boostersToDismiss_.push_back(booster);
    }
    // Dismissals wait until all boosters have ticked. The list is moved to a local first, so
    // listeners called by Dismiss cannot disturb the loop, and the clear leaves the moved-from
    // member certainly empty.
    const auto dismissed = std::move(boostersToDismiss_);
    boostersToDismiss_.clear();
    for (const auto& booster : dismissed) booster->Dismiss();
}

std::shared_ptr<VideoBoosterController> VideoBoosterSystem::CreateVideoBooster(
    const std::string& staticModelId) {
    // The view provider is not required here, since a booster can run without a view.
    if (!ports_.staticModels || !ports_.modelFactory || !ports_.controllerFactory) return nullptr;
    const auto record = ports_.staticModels->Find(staticModelId);
    if (!record) {
        platform::Log::Error("#VideoBoosters# No booster record " + staticModelId +
                             "; no booster is created.");
        return nullptr;
    }
    // Without tiers no delay or reward can be drawn.
    const auto* salonRecord = dynamic_cast<const VeskoVideoBoosterStaticModel*>(record.get());
    if (salonRecord && salonRecord->probabilities.empty()) {
        platform::Log::Error("#VideoBoosters# Booster " + staticModelId +
                             " has no probabilities; it is skipped.");
        return nullptr;
    }
    auto model = ports_.modelFactory->Create(record);
    if (!model) return nullptr;
    auto booster = ports_.controllerFactory->Create(std::move(model));
    if (!booster) return nullptr;
    // Together these two calls do what the controller's Initialize does. The view is bound only
    // afterwards, so InitializeInternal must not count on having one.
    booster->Restart();
    booster->InitializeInternal();
    if (ports_.viewProvider) booster->BindView(ports_.viewProvider->GetView(record->id));
    // Listed last, so no failed creation above leaves a half-built booster to be ticked.
    controllers_.push_back(booster);
    return booster;
}

void VideoBoosterSystem::RemoveVideoBooster(const std::shared_ptr<VideoBoosterController>& controller) {
    if (!controller) return;
    // Disposal does not depend on membership: a controller that is not in the list is still reset,
    // and the erase then finds nothing.
    controller->Dispose();
    std::erase(controllers_, controller);
}

}  // namespace salon::rules
