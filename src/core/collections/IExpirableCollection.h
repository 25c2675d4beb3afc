/*
 * Lets callers query and renew refresh stamps without knowing the container.
 */
#pragma once

namespace core::collections {

// Per-element refresh stamps of a collection.
template <class T>
class IExpirableCollection {
  public:
    virtual ~IExpirableCollection() = default;
    virtual bool IsExpired(const T& element) const = 0;
    // A float holds every whole number exactly only up to 16,777,216; larger stamps may come back
    // rounded.
    virtual float LastUpdateTime(const T& element) const = 0;
    virtual void SetAsUpdated(const T& element) = 0;
    virtual int CalculateTimeToExpire(const T& element) const = 0;
};

}  // namespace core::collections
