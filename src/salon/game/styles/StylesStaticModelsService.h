#pragma once

#include <memory>

#include "salon/rules/styles/Secondary/IStylesStaticModelsService.h"

namespace salon::game {

class VeskoGameStaticModel;

// The styles table of the salon's static game data, read once; records without a body are left out.
class StylesStaticModelsService final : public rules::Secondary::IStylesStaticModelsService {
  public:
    explicit StylesStaticModelsService(const std::shared_ptr<const VeskoGameStaticModel>& staticModel);

    [[nodiscard]] const StyleMap& Styles() const override { return styles_; }

  private:
    StyleMap styles_;
};

}  // namespace salon::game
