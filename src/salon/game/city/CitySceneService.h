#pragma once

#include <memory>

#include "modules/city/CitySceneDefaultService.h"

namespace salon::game::city {

// The salon's city scene loader: the module's loader polling the engine every 0.05 s.
class CitySceneService final : public modules::city::CitySceneDefaultService {
  public:
    static constexpr int kPollMilliseconds = 50;

    CitySceneService(platform::SceneManager& scenes, std::shared_ptr<platform::TaskRunner> tasks)
        : CitySceneDefaultService(scenes, std::move(tasks), kPollMilliseconds) {}
};

}  // namespace salon::game::city
