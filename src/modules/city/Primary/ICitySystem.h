#pragma once

#include <map>
#include <memory>

#include "platform/routines/Task.h"

namespace modules::city {
class CityController;
}

namespace modules::city::Primary {

// The game's cities by number (from 1); exactly one city scene is loaded at a time.
class ICitySystem {
  public:
    using CityMap = std::map<int, std::shared_ptr<CityController>>;

    virtual ~ICitySystem() = default;
    [[nodiscard]] virtual std::shared_ptr<CityController> CurrentLoadedCity() const = 0;
    [[nodiscard]] virtual std::shared_ptr<CityController> CityToLoad() const = 0;
    [[nodiscard]] virtual const CityMap& Cities() const = 0;
    virtual void Initialize() = 0;
    virtual platform::Task<> Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    // Unloads the current city's scene and loads this one's; the task gives the loaded city, or none when
    // there is no such city or a step of the load failed.
    virtual platform::Task<std::shared_ptr<CityController>> LoadCity(int cityLevel) = 0;
    virtual void SetCityToLoad(int cityLevel) = 0;
    [[nodiscard]] virtual std::shared_ptr<CityController> FindCity(int cityLevel) const = 0;
    [[nodiscard]] virtual bool CanUnlockCity(int cityLevel) const = 0;
    [[nodiscard]] virtual bool IsCityUnlocked(int cityLevel) const = 0;
    [[nodiscard]] virtual bool IsCurrentCity(int cityLevel) const = 0;
};

}  // namespace modules::city::Primary
