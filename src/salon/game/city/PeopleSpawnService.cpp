/*
 * Turns the loaded city's capacity and bonuses into an interval between clients, and spawns a
 * client when a game minute finds that interval used up. UpdateSpawnRate writes the interval and
 * OnGameMinuteElapsed reads it; the two share no other state but the ports. A spawn draws a work
 * area weighted by capacity, stores it on the client, then uses it to choose the spawn point. The
 * city is looked up through a weak pointer each time, so the code copes with no city being loaded.
 */
#include "salon/game/city/PeopleSpawnService.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/visuals/InteriorMaterialChanger.h"
#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/people/PeopleNavigationSubController.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/values/Random.h"
#include "salon/game/city/VeskoCityModel.h"
#include "salon/game/city/VeskoCityView.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/economy/marketing/IMarketingService.h"
#include "salon/rules/people/PeopleStylesSubController.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/zones/Primary/IBonusService.h"

namespace salon::game::city {

namespace {

// Unified time is HHMM in decimal digits, so plain subtraction would be wrong across an hour: 1435
// becomes 14 * 60 + 35 = 875 minutes.
int MinutesOfDay(int unifiedTime) { return unifiedTime / 100 * 60 + unifiedTime % 100; }

}  // namespace

PeopleSpawnService::PeopleSpawnService(Ports ports) : ports_(std::move(ports)) {
    // The strong pointer moves out of the ports into the weak member. Leaving it in ports_ would
    // close an ownership cycle, since the cities hold this service.
    citySystem_ = ports_.citySystem;
    ports_.citySystem.reset();
    if (!ports_.random) ports_.random = std::make_shared<platform::Random>(std::random_device{}());
}

std::function<void(int)> PeopleSpawnService::MinuteHook(platform::ContainerHandle container) {
    return [container](int unifiedTime) {
        const auto live = container.Get();
        if (const auto spawner = live ? live->TryResolve<PeopleSpawnService>() : nullptr)
            spawner->OnGameMinuteElapsed(unifiedTime);
    };
}

std::function<void()> PeopleSpawnService::SpawnRateHook(platform::ContainerHandle container) {
    return [container] {
        const auto live = container.Get();
        if (const auto spawner = live ? live->TryResolve<PeopleSpawnService>() : nullptr)
            spawner->UpdateSpawnRate();
    };
}

int PeopleSpawnService::ElapsedMinutes(int fromUnifiedTime, int toUnifiedTime) {
    // Adding 2400 moves the later time to the next day while keeping the HHMM form: from 2350 to
    // 10 becomes 2410, and 1450 - 1430 gives 20 minutes. Equal times count as 0 minutes, not a
    // whole day.
    const int to = toUnifiedTime < fromUnifiedTime ? toUnifiedTime + 2400 : toUnifiedTime;
    return MinutesOfDay(to) - MinutesOfDay(fromUnifiedTime);
}

int PeopleSpawnService::IntervalForRate(float clientsPerHour) {
    // Testing for a positive rate also guards the division. A rate of 8 gives 7.5 and so 8
    // minutes, while 24 gives 2.5 and so 2. Rates of 120 or more round to 0, which lets a client
    // come on every minute checked.
    const float minutes = clientsPerHour > 0 ? 60.0f / clientsPerHour : static_cast<float>(NO_RATE_MINUTES);
    // The default rounding mode takes a half to the even neighbour.
    return static_cast<int>(std::nearbyint(minutes));
}

rules::eWorkAreaType PeopleSpawnService::WorkAreaForDraw(
    std::span<const std::pair<rules::eWorkAreaType, int>> capacityByArea, int totalCapacity, float draw) {
    // Without any capacity there are no shares to compare, and the division below would be by
    // zero.
    if (totalCapacity <= 0) return rules::eWorkAreaType::ZezuvIder;
    const auto total = static_cast<float>(totalCapacity);
    float share = 0;
    for (const auto& [area, capacity] : capacityByArea) {
        share += static_cast<float>(capacity) / total;
        // The comparison is strict, so an area with no capacity cannot be drawn. With capacities 1
        // and 3 of 4, a draw of 0.2 takes the first area, but 0.25 already takes the second.
        if (share > draw) return area;
    }
    // Reached when the listed areas cover less than the total, or when the summed shares do not
    // exceed the draw.
    return rules::eWorkAreaType::ZezuvIder;
}

void PeopleSpawnService::OnGameMinuteElapsed(int currentUnifiedTime) {
    const auto& clients = ports_.clientsSystem;
    if (!clients || clients->Clients().size() >= static_cast<std::size_t>(MAX_CLIENTS)) return;
    if (!ports_.receptionService || !ports_.receptionService->IsOpen) return;
    // Two HHMM times are at most 1439 minutes apart by this count, so the NO_RATE_MINUTES interval
    // is never reached. Before the first successful UpdateSpawnRate the interval is 0 and this
    // test holds nobody back.
    if (ElapsedMinutes(lastSpawnTime_, currentUnifiedTime) < minutesBetweenClientSpawn_) return;
    SpawnNewClient();
    // Set even when the spawn failed, so a failure waits out a full interval instead of being
    // retried on the next minute.
    lastSpawnTime_ = currentUnifiedTime;
}

void PeopleSpawnService::UpdateSpawnRate() {
    const auto cityModel = CurrentCityModel();
    const auto record = cityModel ? cityModel->veskoStaticModel : nullptr;
    if (!record) {
        platform::Log::Warning("#People# No salon city loaded; the client spawn rate is unchanged");
        return;
    }
    // The first chair is covered by the base rate, so only those beyond it add to the factor; the
    // clamp keeps a city without chairs from going to -1.
    const float chairs = static_cast<float>(std::max(cityModel->TotalEmployeeCapacity() - 1, 0));
    const float generation =
        ports_.bonusService
            ? ports_.bonusService->GetClientGenerationBonus(rules::eUpgradeSubSystemType::General)
            : 0.0f;
    // Only a running campaign brings clients: the steps chosen for the next one, or kept after a cancel, do
    // not.
    const auto& campaign = ports_.marketingService;
    const float marketing = campaign && campaign->IsActive() ? campaign->GetClientsPerHour() : 0.0f;
    // The bonuses are summed before they scale the base rates. With an extra chair bonus of 0.5,
    // three chairs, a generation bonus of 0.2 and no campaign, the factor is 0.5 * 2 + 1 + 0.2 =
    // 2.2.
    const float factor = record->extraChairsBonus * chairs + 1.0f + generation + marketing;
    const float low = record->baseClientsPerHourA * factor;
    const float high = record->baseClientsPerHourB * factor;
    // The record may give its two rates in either order, so they are sorted before the draw.
    const float rate = ports_.random->Range(std::min(low, high), std::max(low, high));
    minutesBetweenClientSpawn_ = IntervalForRate(rate);
}

void PeopleSpawnService::SpawnNewClient() {
    const auto client = ports_.clientsSystem ? ports_.clientsSystem->SpawnClient() : nullptr;
    if (!client) {
        platform::Log::Error("Spawn Client return null");
        return;
    }
    const auto cityModel = CurrentCityModel();
    // Must be set before PlaceAtSpawnPoint, which reads the work area back from the client's
    // model.
    client->veskoModel().WorkArea =
        cityModel ? GetWorkAreaForNewClient(*cityModel) : rules::eWorkAreaType::ZezuvIder;
    PlaceAtSpawnPoint(*client);
}

std::shared_ptr<modules::city::CityController> PeopleSpawnService::CurrentCity() const {
    const auto cities = citySystem_.lock();
    return cities ? cities->CurrentLoadedCity() : nullptr;
}

std::shared_ptr<city::VeskoCityModel> PeopleSpawnService::CurrentCityModel() const {
    const auto city = CurrentCity();
    return city ? std::dynamic_pointer_cast<city::VeskoCityModel>(city->Model()) : nullptr;
}

// Only areas with a reception take part in the draw, yet the total covers the whole city. The
// share of areas without one therefore falls through to the default area in WorkAreaForDraw.
rules::eWorkAreaType PeopleSpawnService::GetWorkAreaForNewClient(const city::VeskoCityModel& cityModel) {
    std::vector<std::pair<rules::eWorkAreaType, int>> capacities;
    if (ports_.receptionService)
        for (const auto& [area, reception] : ports_.receptionService->ReceptionByAreas)
            capacities.emplace_back(area, cityModel.GetCapacityInArea(area));
    return WorkAreaForDraw(capacities, cityModel.TotalEmployeeCapacity(), ports_.random->Value());
}

// Without a salon view or a matching spawn point the client is left where it was created; it is
// not removed. The overlap calls follow the teleport so that they run with the client at its new
// position, and the material refresh comes after the styles' overlap.
void PeopleSpawnService::PlaceAtSpawnPoint(rules::ClientController& client) {
    const auto city = CurrentCity();
    auto* view = city ? dynamic_cast<city::VeskoCityView*>(city->View().Get()) : nullptr;
    if (!view) return;
    const auto point = view->GetSpawnPoint(rules::eVeskoPeopleType::Client, client.veskoModel().WorkArea);
    const auto spawnPoint = point.Get();
    if (!spawnPoint) return;
    if (const auto& navigation = client.Navigation())
        navigation->Teleport(spawnPoint->transform().position(), spawnPoint->transform().rotation());
    if (const auto personView = client.View().Get())
        if (const auto changer = personView->InteriorChanger().Get()) changer->ForceOverlap();
    if (const auto& styles = client.Styles()) {
        styles->ForceOverlapInteriors();
        styles->RefreshMaterialsState();
    }
}

}  // namespace salon::game::city
