#pragma once

#include <functional>
#include <memory>
#include <string>

#include "modules/city/Secondary/ICityStaticModelsService.h"

namespace salon::game {
class VeskoGameStaticModel;
}

namespace salon::game::city {

// The cities table of the static game data; city n is the record "CITY_{0}" with n in at least two digits.
class CityStaticModelsService final : public modules::city::Secondary::ICityStaticModelsService {
  public:
    static constexpr const char* CITY_ID_FORMAT = "CITY_{0}";
    using GameData = std::function<std::shared_ptr<const VeskoGameStaticModel>()>;

    explicit CityStaticModelsService(GameData gameData) : gameData_(std::move(gameData)) {}

    [[nodiscard]] static std::string CityId(int cityNumber);

    [[nodiscard]] int CitiesCount() const override;
    // Logs "#City# No city found with id: <id>" and answers null when the table lacks the city.
    [[nodiscard]] std::shared_ptr<const modules::city::CityStaticModel> FindCityStaticModel(
        int cityNumber) const override;

  private:
    GameData gameData_;
};

}  // namespace salon::game::city
