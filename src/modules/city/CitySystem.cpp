/*
 * Holds the controllers by city number, switches the loaded scene from one city to another and
 * passes ticks to the current one. Initialize fills the map that LoadCity, SetCityToLoad and
 * FindCity search, so it has to run before them. The unlock queries go to the progress service and
 * answer false without one.
 */
#include "modules/city/CitySystem.h"

#include <string>

#include "platform/log/Log.h"

namespace modules::city {

CitySystem::CitySystem(Ports ports) : ports_(std::move(ports)) {}

void CitySystem::DisposeCities() {
    for (const auto& [number, city] : cities_) {
        if (city) city->Dispose();
    }
    cities_.clear();
}

void CitySystem::Initialize() {
    // A repeated Initialize disposes the earlier controllers and starts from an empty map.
    DisposeCities();
    if (!ports_.citiesDictionary) return;
    // The count is read again each round: the records may grow while controllers are made.
    for (int n = 1; n <= ports_.citiesDictionary->CitiesCount(); ++n) {
        // A city that cannot be made leaves a gap: if number 2 of 3 fails, the map holds 1 and 3,
        // and FindCity(2) gives null.
        if (auto city = ports_.citiesDictionary->CreateCity(n))
            cities_[n] = std::move(city);
        else
            platform::Log::Error("Failed to create controller for city " + std::to_string(n));
    }
}

platform::Task<> CitySystem::DisposeCurrentCityScene() {
    if (!ports_.tasks) return platform::FailedTask("CitySystem has no task runner");
    return ports_.tasks->Run(
        [self = shared_from_this()](platform::TaskOperation<void>&) -> platform::Routine {
            // Having no current city counts as success, which lets the first LoadCity go straight
            // on to its new scene.
            if (!self->current_) co_return;
            const auto dispose = self->current_->DisposeScene();
            co_await dispose;
            dispose->ThrowIfFailed();
            self->current_.reset();
        });
}

platform::Task<> CitySystem::Dispose() {
    if (!ports_.tasks) {
        DisposeCities();
        return platform::CompletedTask();
    }
    return ports_.tasks->Run(
        [self = shared_from_this()](platform::TaskOperation<void>&) -> platform::Routine {
            const auto dispose = self->DisposeCurrentCityScene();
            co_await dispose;
            // Runs before the failure is passed on, so the controllers are disposed and the map is
            // emptied even when the scene's disposal failed.
            self->DisposeCities();
            dispose->ThrowIfFailed();
        });
}

void CitySystem::Tick(float deltaTime) {
    if (current_) current_->Tick(deltaTime);
}

platform::Task<std::shared_ptr<CityController>> CitySystem::LoadCity(int cityLevel) {
    using Result = std::shared_ptr<CityController>;
    if (!ports_.tasks) return platform::FailedTask<Result>("CitySystem has no task runner");
    const auto self = shared_from_this();
    return ports_.tasks->Run<Result>(
        [self, cityLevel](platform::TaskOperation<Result>& task) -> platform::Routine {
            const auto city = self->FindCity(cityLevel);
            if (!city) {
                platform::Log::Error("No CityController for city " + std::to_string(cityLevel) +
                                     ". Ignoring LoadCity.");
                // An unknown number is answered with null before any step runs, so the city loaded
                // now stays as it is.
                task.Complete(nullptr);
                co_return;
            }
            // The steps run as a task of their own, so a failing one ends here, not past the caller.
            const auto steps =
                self->ports_.tasks->Run([self, city](platform::TaskOperation<void>&) -> platform::Routine {
                    const auto dispose = self->DisposeCurrentCityScene();
                    co_await dispose;
                    dispose->ThrowIfFailed();
                    // Set before the scene is loaded, so during the loading Tick and
                    // CurrentLoadedCity already refer to the new city.
                    self->current_ = city;
                    const auto initialize = city->InitializeScene();
                    co_await initialize;
                    initialize->ThrowIfFailed();
                    // Comes last so that the rebuild happens only once InitializeScene has
                    // succeeded.
                    if (self->ports_.pathFindingSystem) self->ports_.pathFindingSystem->Rebuild();
                });
            co_await steps;
            // The failure may come from disposing the old city or from loading the new one; in
            // both cases current_ is cleared and the caller gets null instead of a failed task.
            if (steps->failed()) {
                platform::Log::Error("#CITY# Loading city " + std::to_string(cityLevel) +
                                     " failed: " + steps->ErrorText());
                self->current_.reset();
                task.Complete(nullptr);
                co_return;
            }
            task.Complete(city);
        });
}

// Only notes the choice and starts no loading. An unknown number is logged and the earlier choice
// stays.
void CitySystem::SetCityToLoad(int cityLevel) {
    if (auto city = FindCity(cityLevel))
        cityToLoad_ = std::move(city);
    else
        platform::Log::Error("No city level " + std::to_string(cityLevel) + " found.");
}

std::shared_ptr<CityController> CitySystem::FindCity(int cityLevel) const {
    const auto it = cities_.find(cityLevel);
    return it == cities_.end() ? nullptr : it->second;
}

bool CitySystem::CanUnlockCity(int cityLevel) const {
    return ports_.progressService && ports_.progressService->CanUnlockCity(cityLevel);
}

bool CitySystem::IsCityUnlocked(int cityLevel) const {
    return ports_.progressService && ports_.progressService->IsCityUnlocked(cityLevel);
}

bool CitySystem::IsCurrentCity(int cityLevel) const {
    // Compares the number in the model, and answers false when no city is current.
    return current_ && current_->Model() && current_->Model()->level == cityLevel;
}

}  // namespace modules::city
