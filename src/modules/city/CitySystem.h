#pragma once

#include <memory>

#include "modules/city/CitiesDictionary.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/city/Secondary/ICityPathfindingSystem.h"
#include "modules/city/Secondary/ICityProgressService.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/routines/TaskRunner.h"

namespace modules::city {

// The cities and the one whose scene is loaded. A load step that fails ends LoadCity with a "#CITY# "
// error line and no city loaded; it never throws and never leaves the caller waiting.
class CitySystem : public Primary::ICitySystem, public std::enable_shared_from_this<CitySystem> {
  public:
    struct Ports {
        std::shared_ptr<platform::TaskRunner> tasks;
        std::shared_ptr<Secondary::ICityPathfindingSystem> pathFindingSystem;
        std::shared_ptr<Secondary::ICityProgressService> progressService;
        std::shared_ptr<zones::Primary::IZonesSystem> zonesSystem;
        std::shared_ptr<CitiesDictionary> citiesDictionary;
    };

    explicit CitySystem(Ports ports);

    [[nodiscard]] std::shared_ptr<CityController> CurrentLoadedCity() const override { return current_; }
    [[nodiscard]] std::shared_ptr<CityController> CityToLoad() const override { return cityToLoad_; }
    [[nodiscard]] const CityMap& Cities() const override { return cities_; }
    void Initialize() override;
    platform::Task<> Dispose() override;
    void Tick(float deltaTime) override;
    platform::Task<std::shared_ptr<CityController>> LoadCity(int cityLevel) override;
    void SetCityToLoad(int cityLevel) override;
    [[nodiscard]] std::shared_ptr<CityController> FindCity(int cityLevel) const override;
    [[nodiscard]] bool CanUnlockCity(int cityLevel) const override;
    [[nodiscard]] bool IsCityUnlocked(int cityLevel) const override;
    [[nodiscard]] bool IsCurrentCity(int cityLevel) const override;

  private:
    // Awaits the current city's DisposeScene, then forgets it.
    platform::Task<> DisposeCurrentCityScene();
    void DisposeCities();

    Ports ports_;
    CityMap cities_;
    std::shared_ptr<CityController> current_;
    std::shared_ptr<CityController> cityToLoad_;
};

}  // namespace modules::city
