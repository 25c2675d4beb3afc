#include "salon/rules/offers/boosters/VideoBoosterSystem.h"

#include <algorithm>
#include <utility>

#include "platform/log/Log.h"
#include "salon/rules/offers/boosters/VeskoVideoBoosterModel.h"

namespace salon::rules {

void VideoBoosterSystem::Initialize() {
    _controllers.clear();
    _boostersToDismiss.clear();
}

void VideoBoosterSystem::Dispose() {
    for (const auto& booster : _controllers) booster->Dispose();
    _controllers.clear();
    _boostersToDismiss.clear();
}

void VideoBoosterSystem::Tick(float deltaTime) {
    // A copy: a listener may create or remove boosters while they tick.
    const auto boosters = _controllers;
    for (const auto& booster : boosters) {
        booster->Tick(deltaTime);
        const auto* model = dynamic_cast<const VeskoVideoBoosterModel*>(booster->Model().get());
        if (model && model->ShouldBeDismissed()) _boostersToDismiss.push_back(booster);
    }
    const auto dismissed = std::move(_boostersToDismiss);
    _boostersToDismiss.clear();
    for (const auto& booster : dismissed) booster->Dismiss();
}

std::shared_ptr<VideoBoosterController> VideoBoosterSystem::CreateVideoBooster(
    const std::string& staticModelId) {
    if (!_ports.staticModels || !_ports.modelFactory || !_ports.controllerFactory) return nullptr;
    const auto record = _ports.staticModels->Find(staticModelId);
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
    auto model = _ports.modelFactory->Create(record);
    if (!model) return nullptr;
    auto booster = _ports.controllerFactory->Create(std::move(model));
    if (!booster) return nullptr;
    booster->Restart();
    booster->InitializeInternal();
    if (_ports.viewProvider) booster->BindView(_ports.viewProvider->GetView(record->id));
    _controllers.push_back(booster);
    return booster;
}

void VideoBoosterSystem::RemoveVideoBooster(const std::shared_ptr<VideoBoosterController>& controller) {
    if (!controller) return;
    controller->Dispose();
    std::erase(_controllers, controller);
}

}  // namespace salon::rules
