#pragma once

#include <memory>

#include "core/mvc/IModel.h"
#include "core/mvc/IUpdatableView.h"
#include "platform/objects/Ref.h"

namespace core::mvc {

// Hands out views for models and takes them back. Views are scene components: callers keep the handle.
class IController {
  public:
    virtual ~IController() = default;
    virtual platform::Ref<IUpdatableView> Show(const std::shared_ptr<IModel>& model) = 0;
    virtual bool FreeView(const std::shared_ptr<IModel>& model) = 0;
    virtual bool FreeView(const platform::Ref<IUpdatableView>& view) = 0;
};

}  // namespace core::mvc
