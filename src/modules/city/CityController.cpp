/*
 * Takes a city through the loading and unloading of its scene as tasks, with the event listener
 * told before and after each. Loading passes through the scene loader, the zones service,
 * SetupView and the saved data in that order; unloading takes the view's elements out of the time
 * service first. Most ports may be null and their step is then skipped, but a missing task runner
 * fails either task and a missing scene loader fails the loading.
 */
#include "modules/city/CityController.h"

#include <cstdio>
#include <stdexcept>

#include "platform/log/Log.h"

namespace modules::city {

CityController::CityController(std::shared_ptr<CityModel> model, Ports ports)
    : model_(std::move(model)), ports_(std::move(ports)) {}

std::string CityController::CityCode() const {
    char text[24];
    // The width pads but never cuts: level 3 gives C03, level 12 gives C12 and level 123 gives
    // C123. Without a model the code is C00.
    std::snprintf(text, sizeof text, "C%02d", model_ ? model_->level : 0);
    return text;
}

platform::Task<> CityController::InitializeScene() {
    if (!ports_.tasks) return platform::FailedTask("CityController has no task runner");
    // The captured self keeps the controller alive until the task ends, so the controller must
    // already be held by a shared_ptr.
    return ports_.tasks->Run(
        [self = shared_from_this()](platform::TaskOperation<void>&) -> platform::Routine {
            const auto& ports = self->ports_;
            if (ports.eventListener) ports.eventListener->BeforeCitySceneLoaded(*self);
            if (!ports.sceneLoader) throw std::runtime_error("no city scene loader");
            const auto load = ports.sceneLoader->LoadScene(self->model_->staticModel->sceneName);
            co_await load;
            // A failed load leaves the task here, so zones, view and saved data stay untouched and
            // OnCitySceneLoaded is not sent.
            load->ThrowIfFailed();
            if (ports.cityZonesService) ports.cityZonesService->InitializeScene();
            self->SetupView();
            // A false answer or a missing service is only logged; the listener is still told that
            // the scene is loaded.
            const bool loaded =
                ports.persistentLoadService && ports.persistentLoadService->TryLoadPersistentModel();
            platform::Log::Info(loaded ? "#CITY# Loaded successfully!" : "#CITY# Load failed!");
            if (ports.eventListener) ports.eventListener->OnCitySceneLoaded(*self);
        });
}

platform::Task<> CityController::DisposeScene() {
    if (!ports_.tasks) return platform::FailedTask("CityController has no task runner");
    return ports_.tasks->Run(
        [self = shared_from_this()](platform::TaskOperation<void>&) -> platform::Routine {
            const auto& ports = self->ports_;
            // Done before the unload because the view that lists the elements belongs to the scene
            // being removed.
            if (auto* view = self->view_.Get()) self->UnregisterTimeScheduledElements(*view);
            if (ports.eventListener) ports.eventListener->BeforeCitySceneUnloaded(*self);
            if (ports.cityZonesService) ports.cityZonesService->DisposeScene();
            if (ports.sceneLoader) {
                const auto unload = ports.sceneLoader->UnloadScene();
                co_await unload;
                unload->ThrowIfFailed();
            }
            self->view_.Reset();
            if (ports.eventListener) ports.eventListener->OnCitySceneUnloaded(*self);
        });
}

void CityController::Tick(float deltaTime) {
    if (ports_.eventListener) ports_.eventListener->OnCitySceneTick(deltaTime);
}

void CityController::SetupView() {
    view_ = ports_.sceneFinder
                ? ports_.sceneFinder->FindImplementationWithTag<Secondary::ICityView>(CITY_TAG, true)
                : platform::Ref<Secondary::ICityView>();
    auto* view = view_.Get();
    // Finding no view is not an error: nothing is registered and the loading goes on.
    if (!view) return;
    view->Initialize();
    view->SetupCameraBounds();
    RegisterTimeScheduledElements(*view);
}

void CityController::RegisterTimeScheduledElements(Secondary::ICityView& cityView) {
    if (!ports_.timeService) return;
    for (const auto& element : cityView.TimeScheduledElements()) {
        if (element) ports_.timeService->Register(element);
    }
}

void CityController::UnregisterTimeScheduledElements(Secondary::ICityView& cityView) {
    if (!ports_.timeService) return;
    for (const auto& element : cityView.TimeScheduledElements()) {
        if (element) ports_.timeService->Unregister(element);
    }
}

}  // namespace modules::city
