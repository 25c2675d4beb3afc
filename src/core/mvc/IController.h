#pragma once

#include <memory>

#include "core/mvc/IModel.h"
#include "core/mvc/IUpdatableView.h"

namespace core::mvc {

// Hands out views for models and takes them back.
class IController {
  public:
    virtual ~IController() = default;
    virtual std::shared_ptr<IUpdatableView> Show(const std::shared_ptr<IModel>& model) = 0;
    virtual bool FreeView(const std::shared_ptr<IModel>& model) = 0;
    virtual bool FreeView(const std::shared_ptr<IUpdatableView>& view) = 0;
};

}  // namespace core::mvc
