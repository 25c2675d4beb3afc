#pragma once

#include <string>

namespace core::mvc {

// Anything a view can show: an object with a text id. Views and controllers match models by object
// identity, never by Id.
class IModel {
  public:
    virtual ~IModel() = default;
    virtual std::string Id() const = 0;
    virtual void SetId(std::string id) = 0;
};

}  // namespace core::mvc
