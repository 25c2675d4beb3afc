#include "modules/city/CityController.h"

#include <cstdio>
#include <stdexcept>

#include "platform/log/Log.h"

namespace modules::city {

CityController::CityController(std::shared_ptr<CityModel> model, Ports ports)
    : _model(std::move(model)), _ports(std::move(ports)) {}

std::string CityController::CityCode() const {
    char text[24];
    std::snprintf(text, sizeof text, "C%02d", _model ? _model->level : 0);
    return text;
}

platform::Task<> CityController::InitializeScene() {
    if (!_ports.tasks) return platform::FailedTask("CityController has no task runner");
    return _ports.tasks->Run(
        [self = shared_from_this()](platform::TaskOperation<void>&) -> platform::Routine {
            const auto& ports = self->_ports;
            if (ports.eventListener) ports.eventListener->BeforeCitySceneLoaded(*self);
            if (!ports.sceneLoader) throw std::runtime_error("no city scene loader");
            const auto load = ports.sceneLoader->LoadScene(self->_model->staticModel->sceneName);
            co_await load;
            load->ThrowIfFailed();
            if (ports.cityZonesService) ports.cityZonesService->InitializeScene();
            self->SetupView();
            const bool loaded =
                ports.persistentLoadService && ports.persistentLoadService->TryLoadPersistentModel();
            platform::Log::Info(loaded ? "#CITY# Loaded successfully!" : "#CITY# Load failed!");
            if (ports.eventListener) ports.eventListener->OnCitySceneLoaded(*self);
        });
}

platform::Task<> CityController::DisposeScene() {
    if (!_ports.tasks) return platform::FailedTask("CityController has no task runner");
    return _ports.tasks->Run(
        [self = shared_from_this()](platform::TaskOperation<void>&) -> platform::Routine {
            const auto& ports = self->_ports;
            if (auto* view = self->_view.Get()) self->UnregisterTimeScheduledElements(*view);
            if (ports.eventListener) ports.eventListener->BeforeCitySceneUnloaded(*self);
            if (ports.cityZonesService) ports.cityZonesService->DisposeScene();
            if (ports.sceneLoader) {
                const auto unload = ports.sceneLoader->UnloadScene();
                co_await unload;
                unload->ThrowIfFailed();
            }
            self->_view.Reset();
            if (ports.eventListener) ports.eventListener->OnCitySceneUnloaded(*self);
        });
}

void CityController::Tick(float deltaTime) {
    if (_ports.eventListener) _ports.eventListener->OnCitySceneTick(deltaTime);
}

void CityController::SetupView() {
    _view = _ports.sceneFinder
                ? _ports.sceneFinder->FindImplementationWithTag<Secondary::ICityView>(CITY_TAG, true)
                : platform::Ref<Secondary::ICityView>();
    auto* view = _view.Get();
    if (!view) return;
    view->Initialize();
    view->SetupCameraBounds();
    RegisterTimeScheduledElements(*view);
}

void CityController::RegisterTimeScheduledElements(Secondary::ICityView& cityView) {
    if (!_ports.timeService) return;
    for (const auto& element : cityView.TimeScheduledElements()) {
        if (element) _ports.timeService->Register(element);
    }
}

void CityController::UnregisterTimeScheduledElements(Secondary::ICityView& cityView) {
    if (!_ports.timeService) return;
    for (const auto& element : cityView.TimeScheduledElements()) {
        if (element) _ports.timeService->Unregister(element);
    }
}

}  // namespace modules::city
