#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/collections/DuplicateItemException.h"
#include "core/collections/ElementText.h"
#include "core/collections/IExpirableCollection.h"
#include "core/collections/IPartialDataCollection.h"
#include "core/collections/ITimeProvider.h"
#include "core/collections/ItemNotFoundException.h"

namespace core::collections {

// An ordered list of unique elements that remembers, per element, whether its data is partial or complete
// and when it was last refreshed. Nothing expires on its own: owners ask IsExpired and decide.
//
// Every element has exactly one info entry (kept at the same index), and no entry exists without its
// element; elements compare with their own operator==.
template <class T>
class ExpirablePartialUniqueList : public IExpirableCollection<T>, public IPartialDataCollection<T> {
  public:
    ExpirablePartialUniqueList(std::shared_ptr<const ITimeProvider> timeProvider, int expirationDuration)
        : timeProvider_(std::move(timeProvider)), expirationDuration_(expirationDuration) {}

    int Count() const { return static_cast<int>(list_.size()); }
    bool IsReadOnly() const { return false; }
    // Indices outside the list throw std::out_of_range.
    const T& operator[](int index) const { return list_.at(Index(index)); }
    int IndexOf(const T& element) const {
        for (std::size_t i = 0; i < list_.size(); ++i) {
            if (list_[i] == element) return static_cast<int>(i);
        }
        return -1;
    }
    bool Contains(const T& element) const { return IndexOf(element) >= 0; }
    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + list_.size() > array.size()) {
            throw std::out_of_range("CopyTo target is too small");
        }
        for (std::size_t i = 0; i < list_.size(); ++i)
            array[static_cast<std::size_t>(arrayIndex) + i] = list_[i];
    }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

    // A new element enters partial and stamped now.
    void Add(T element) {
        ThrowIfPresent(element);
        info_.push_back(NewNode());
        list_.push_back(std::move(element));
    }
    void Insert(int index, T element) {
        if (index < 0 || index > Count()) throw std::out_of_range("Insert index outside the list");
        ThrowIfPresent(element);
        info_.insert(info_.begin() + index, NewNode());
        list_.insert(list_.begin() + index, std::move(element));
    }
    // Indexer write. The same element keeps its state; a different one enters as a new element.
    void Set(int index, T element) {
        const auto i = Index(index);
        if (i >= list_.size()) throw std::out_of_range("Index outside the list");
        if (!(list_[i] == element)) {
            ThrowIfPresent(element);
            info_[i] = NewNode();
        }
        list_[i] = std::move(element);
    }
    bool Remove(const T& element) {
        const int index = IndexOf(element);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    void RemoveAt(int index) {
        const auto i = Index(index);
        if (i >= list_.size()) throw std::out_of_range("Index outside the list");
        list_.erase(list_.begin() + index);
        info_.erase(info_.begin() + index);
    }
    void Clear() {
        list_.clear();
        info_.clear();
    }

    bool IsComplete(const T& element) const override { return !Node(element).isPartial; }
    bool IsPartial(const T& element) const override { return !IsComplete(element); }
    void SetAsPartial(const T& element) override { Node(element).isPartial = true; }
    void SetAsComplete(const T& element) override { Node(element).isPartial = false; }

    float LastUpdateTime(const T& element) const override {
        return static_cast<float>(Node(element).lastUpdateTime);
    }
    // Restamps the element; the partial mark stays.
    void SetAsUpdated(const T& element) override { Node(element).lastUpdateTime = Now(); }
    // Stamp + duration - now, wrapping like 32-bit arithmetic.
    int CalculateTimeToExpire(const T& element) const override {
        const auto stamp = static_cast<std::uint32_t>(Node(element).lastUpdateTime);
        return static_cast<int>(stamp + static_cast<std::uint32_t>(expirationDuration_) -
                                static_cast<std::uint32_t>(Now()));
    }
    // Expired from the moment the clock reaches stamp + duration.
    bool IsExpired(const T& element) const override { return CalculateTimeToExpire(element) <= 0; }

  private:
    struct InfoNode {
        bool isPartial = true;
        int lastUpdateTime = 0;
    };

    // Negative indices map past any end, so the range checks reject them.
    static std::size_t Index(int index) {
        return index < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(index);
    }
    int Now() const { return timeProvider_->Time(); }
    InfoNode NewNode() const { return {true, Now()}; }

    void ThrowIfPresent(const T& element) const {
        if (Contains(element)) {
            throw DuplicateItemException("Element " + ElementText(element) + " is already present in list.");
        }
    }
    std::size_t NodeIndex(const T& element) const {
        const int index = IndexOf(element);
        if (index < 0) {
            throw ItemNotFoundException("Element " + ElementText(element) + " is not present in collection.");
        }
        return static_cast<std::size_t>(index);
    }
    const InfoNode& Node(const T& element) const { return info_[NodeIndex(element)]; }
    InfoNode& Node(const T& element) { return info_[NodeIndex(element)]; }

    std::vector<T> list_;
    std::vector<InfoNode> info_;
    std::shared_ptr<const ITimeProvider> timeProvider_;
    int expirationDuration_;
};

}  // namespace core::collections
