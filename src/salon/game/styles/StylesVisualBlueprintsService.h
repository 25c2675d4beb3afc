#pragma once

#include <memory>

#include "platform/di/ContainerHandle.h"
#include "salon/rules/styles/Secondary/IStylesVisualBlueprintsService.h"

namespace salon::game {

struct VeskoVisualSettings;

// Style template families and colour materials from the visual settings.
class StylesVisualBlueprintsService : public rules::Secondary::IStylesVisualBlueprintsService {
  public:
    StylesVisualBlueprintsService(std::shared_ptr<const VeskoVisualSettings> settings,
                                  platform::ContainerHandle injector);

    // None, logged, for a type without settings.
    [[nodiscard]] std::shared_ptr<core::assets::BlueprintCollectionLoader> CreateBlueprintLoader(
        rules::eStyleType type, platform::Ref<platform::GameObject> container) override;
    [[nodiscard]] std::shared_ptr<platform::rendering::Material> GetStyleColorMaterial(
        rules::eStyleColorType color, bool isInterior) const override;

  private:
    std::shared_ptr<const VeskoVisualSettings> settings_;
    platform::ContainerHandle injector_;
};

}  // namespace salon::game
