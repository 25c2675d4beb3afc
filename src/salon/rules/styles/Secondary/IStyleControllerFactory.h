/*
 * Separates making a style controller from its users; forward declarations are enough, since only
 * shared pointers to both classes appear.
 */
#pragma once

#include <memory>

namespace salon::rules {
class StyleController;
class StyleModel;
}  // namespace salon::rules

namespace salon::rules::Secondary {

class IStyleControllerFactory {
  public:
    virtual ~IStyleControllerFactory() = default;
    [[nodiscard]] virtual std::shared_ptr<StyleController> Create(std::shared_ptr<StyleModel> model) = 0;
};

}  // namespace salon::rules::Secondary
