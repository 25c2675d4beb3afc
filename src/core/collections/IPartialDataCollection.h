#pragma once

namespace core::collections {

// Per-element "partial or complete data" marks of a collection.
template <class T>
class IPartialDataCollection {
  public:
    virtual ~IPartialDataCollection() = default;
    virtual bool IsComplete(const T& element) const = 0;
    virtual bool IsPartial(const T& element) const = 0;
    virtual void SetAsPartial(const T& element) = 0;
    virtual void SetAsComplete(const T& element) = 0;
};

}  // namespace core::collections
