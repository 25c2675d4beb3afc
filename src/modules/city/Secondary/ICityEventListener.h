/*
 * Lets a listener follow a city scene through loading, ticking and unloading; the four load and
 * unload calls name the city concerned, the tick only the elapsed time.
 */
#pragma once

namespace modules::city {
class CityController;
}

namespace modules::city::Secondary {

class ICityEventListener {
  public:
    virtual ~ICityEventListener() = default;
    virtual void BeforeCitySceneLoaded(CityController& city) = 0;
    // The game sets up its city-bound services here.
    virtual void OnCitySceneLoaded(CityController& city) = 0;
    virtual void OnCitySceneUnloaded(CityController& city) = 0;
    virtual void BeforeCitySceneUnloaded(CityController& city) = 0;
    virtual void OnCitySceneTick(float deltaTime) = 0;
};

}  // namespace modules::city::Secondary
