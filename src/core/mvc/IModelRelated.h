/*
 * Links a view to the model it shows, untyped, so controllers can compare models by pointer.
 */
#pragma once

#include <memory>

#include "core/mvc/IModel.h"

namespace core::mvc {

class IModelRelated {
  public:
    virtual ~IModelRelated() = default;
    virtual std::shared_ptr<IModel> BaseModel() const = 0;
    virtual void SetBaseModel(const std::shared_ptr<IModel>& model) = 0;
};

}  // namespace core::mvc
