#include "modules/city/CitySystem.h"

#include <string>

#include "platform/log/Log.h"

namespace modules::city {

CitySystem::CitySystem(Ports ports) : _ports(std::move(ports)) {}

void CitySystem::DisposeCities() {
    for (const auto& [number, city] : _cities) {
        if (city) city->Dispose();
    }
    _cities.clear();
}

void CitySystem::Initialize() {
    DisposeCities();
    if (!_ports.citiesDictionary) return;
    // The count is read again each round: the records may grow while controllers are made.
    for (int n = 1; n <= _ports.citiesDictionary->CitiesCount(); ++n) {
        if (auto city = _ports.citiesDictionary->CreateCity(n))
            _cities[n] = std::move(city);
        else
            platform::Log::Error("Failed to create controller for city " + std::to_string(n));
    }
}

platform::Task<> CitySystem::DisposeCurrentCityScene() {
    if (!_ports.tasks) return platform::FailedTask("CitySystem has no task runner");
    return _ports.tasks->Run(
        [self = shared_from_this()](platform::TaskOperation<void>&) -> platform::Routine {
            if (!self->_current) co_return;
            const auto dispose = self->_current->DisposeScene();
            co_await dispose;
            dispose->ThrowIfFailed();
            self->_current.reset();
        });
}

platform::Task<> CitySystem::Dispose() {
    if (!_ports.tasks) {
        DisposeCities();
        return platform::CompletedTask();
    }
    return _ports.tasks->Run(
        [self = shared_from_this()](platform::TaskOperation<void>&) -> platform::Routine {
            const auto dispose = self->DisposeCurrentCityScene();
            co_await dispose;
            self->DisposeCities();
            dispose->ThrowIfFailed();
        });
}

void CitySystem::Tick(float deltaTime) {
    if (_current) _current->Tick(deltaTime);
}

platform::Task<std::shared_ptr<CityController>> CitySystem::LoadCity(int cityLevel) {
    using Result = std::shared_ptr<CityController>;
    if (!_ports.tasks) return platform::FailedTask<Result>("CitySystem has no task runner");
    const auto self = shared_from_this();
    return _ports.tasks->Run<Result>(
        [self, cityLevel](platform::TaskOperation<Result>& task) -> platform::Routine {
            const auto city = self->FindCity(cityLevel);
            if (!city) {
                platform::Log::Error("No CityController for city " + std::to_string(cityLevel) +
                                     ". Ignoring LoadCity.");
                task.Complete(nullptr);
                co_return;
            }
            // The steps run as a task of their own, so a failing one ends here, not past the caller.
            const auto steps =
                self->_ports.tasks->Run([self, city](platform::TaskOperation<void>&) -> platform::Routine {
                    const auto dispose = self->DisposeCurrentCityScene();
                    co_await dispose;
                    dispose->ThrowIfFailed();
                    self->_current = city;
                    const auto initialize = city->InitializeScene();
                    co_await initialize;
                    initialize->ThrowIfFailed();
                    if (self->_ports.pathFindingSystem) self->_ports.pathFindingSystem->Rebuild();
                });
            co_await steps;
            if (steps->failed()) {
                platform::Log::Error("#CITY# Loading city " + std::to_string(cityLevel) +
                                     " failed: " + steps->ErrorText());
                self->_current.reset();
                task.Complete(nullptr);
                co_return;
            }
            task.Complete(city);
        });
}

void CitySystem::SetCityToLoad(int cityLevel) {
    if (auto city = FindCity(cityLevel))
        _cityToLoad = std::move(city);
    else
        platform::Log::Error("No city level " + std::to_string(cityLevel) + " found.");
}

std::shared_ptr<CityController> CitySystem::FindCity(int cityLevel) const {
    const auto it = _cities.find(cityLevel);
    return it == _cities.end() ? nullptr : it->second;
}

bool CitySystem::CanUnlockCity(int cityLevel) const {
    return _ports.progressService && _ports.progressService->CanUnlockCity(cityLevel);
}

bool CitySystem::IsCityUnlocked(int cityLevel) const {
    return _ports.progressService && _ports.progressService->IsCityUnlocked(cityLevel);
}

bool CitySystem::IsCurrentCity(int cityLevel) const {
    return _current && _current->Model() && _current->Model()->level == cityLevel;
}

}  // namespace modules::city
