#pragma once

#include <memory>

#include "modules/city/Primary/ICitySystem.h"
#include "salon/rules/city/VeskoCityStaticModel.h"
#include "salon/rules/zones/Secondary/IVeskoCityPropertiesService.h"

namespace salon::game::city {

// The tavern-tick values of the city now loaded, read from its record at each use; 0 with no city loaded.
class VeskoCityPropertiesService final : public rules::Secondary::IVeskoCityPropertiesService {
  public:
    explicit VeskoCityPropertiesService(std::shared_ptr<modules::city::Primary::ICitySystem> cities)
        : cities_(std::move(cities)) {}

    [[nodiscard]] float BarTickBaseTime() const override;
    [[nodiscard]] int BarTickBaseMoney() const override;
    [[nodiscard]] float BarTickMultiplier1Value() const override;
    [[nodiscard]] float BarTickMultiplier2Value() const override;
    [[nodiscard]] float BarTickMultiplier3Value() const override;

  private:
    [[nodiscard]] std::shared_ptr<const rules::VeskoCityStaticModel> CurrentRecord() const;

    std::shared_ptr<modules::city::Primary::ICitySystem> cities_;
};

}  // namespace salon::game::city
