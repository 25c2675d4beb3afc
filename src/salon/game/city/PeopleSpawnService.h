#pragma once

#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "platform/di/ContainerHandle.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace modules::city {
class CityController;
}
namespace modules::city::Primary {
class ICitySystem;
}
namespace platform {
class Random;
}
namespace salon::rules {
class ClientController;
class IBonusService;
class IClientsSystem;
class IMarketingService;
}  // namespace salon::rules
namespace salon::game::city {
class VeskoCityModel;
}
namespace salon::game::time {
class ReceptionService;
}

namespace salon::game::city {

// Decides each game minute whether the next client walks in from the street, and in which work area.
// The interval follows the city's arrival rates, its built cutting chairs, the client generation bonus
// and a running marketing campaign.
class PeopleSpawnService {
  public:
    static constexpr int MAX_CLIENTS = 500;
    // The interval of a rate of zero or less: in practice no client comes.
    static constexpr int NO_RATE_MINUTES = 6000;

    struct Ports {
        std::shared_ptr<rules::IClientsSystem> clientsSystem;
        std::shared_ptr<modules::city::Primary::ICitySystem> citySystem;
        std::shared_ptr<rules::IBonusService> bonusService;
        std::shared_ptr<rules::IMarketingService> marketingService;
        std::shared_ptr<time::ReceptionService> receptionService;
        std::shared_ptr<platform::Random> random;  // the engine's shared generator; a private one when none
    };

    explicit PeopleSpawnService(Ports ports);

    // On every city load: the last spawn goes back to 00:00.
    void Initialize() { lastSpawnTime_ = 0; }
    void Dispose() {}

    // The per-minute check; `currentUnifiedTime` is HHMM.
    void OnGameMinuteElapsed(int currentUnifiedTime);
    // Draws a new rate for the loaded city and sets the interval from it.
    void UpdateSpawnRate();
    // Spawns one client in a drawn work area and puts it at that area's spawn point. Ignores the cap and
    // the reception.
    void SpawnNewClient();

    // Hooks for the clock, schedule and city glue that look the spawner up in the container at each call,
    // so binding them never resolves the spawner (and the city system it needs) early. None bound: nothing.
    [[nodiscard]] static std::function<void(int unifiedTime)> MinuteHook(platform::ContainerHandle container);
    [[nodiscard]] static std::function<void()> SpawnRateHook(platform::ContainerHandle container);

    [[nodiscard]] int MinutesBetweenClientSpawn() const { return minutesBetweenClientSpawn_; }
    [[nodiscard]] int LastSpawnTime() const { return lastSpawnTime_; }

    // Game minutes from one HHMM time to a later one; a smaller `to` lies on the next day.
    [[nodiscard]] static int ElapsedMinutes(int fromUnifiedTime, int toUnifiedTime);
    // 60 / rate minutes taken to the nearest int, a half to the even neighbour; NO_RATE_MINUTES for a rate
    // of zero or less.
    [[nodiscard]] static int IntervalForRate(float clientsPerHour);
    // The first area whose cumulative share of the total capacity is greater than `draw`; ZezuvIder when
    // none is or the total is not positive.
    [[nodiscard]] static rules::eWorkAreaType WorkAreaForDraw(
        std::span<const std::pair<rules::eWorkAreaType, int>> capacityByArea, int totalCapacity, float draw);

  private:
    [[nodiscard]] std::shared_ptr<modules::city::CityController> CurrentCity() const;
    [[nodiscard]] std::shared_ptr<city::VeskoCityModel> CurrentCityModel() const;
    [[nodiscard]] rules::eWorkAreaType GetWorkAreaForNewClient(const city::VeskoCityModel& cityModel);
    void PlaceAtSpawnPoint(rules::ClientController& client);

    Ports ports_;  // without the city system, which is held weakly: the cities hold the spawner
    std::weak_ptr<modules::city::Primary::ICitySystem> citySystem_;
    int minutesBetweenClientSpawn_ = 0;
    int lastSpawnTime_ = 0;
};

}  // namespace salon::game::city
