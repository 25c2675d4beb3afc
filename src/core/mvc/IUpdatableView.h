#pragma once

#include <memory>

#include "core/mvc/IModel.h"
#include "core/mvc/IModelRelated.h"
#include "core/mvc/IObjectRelated.h"

namespace core::mvc {

// A view of any model type.
class IUpdatableView : public IModelRelated, public IObjectRelated {
  public:
    virtual void UpdateView(const std::shared_ptr<IModel>& model) = 0;
    virtual void Clean() = 0;
};

// A view of models of type T.
template <class T>
class IUpdatableViewOf {
  public:
    virtual ~IUpdatableViewOf() = default;
    virtual void UpdateView(const std::shared_ptr<T>& model) = 0;
    virtual void Clean() = 0;
};

}  // namespace core::mvc
