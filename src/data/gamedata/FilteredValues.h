#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "data/records/IdTable.h"

namespace data::gamedata {

// A lazy sequence of a table's values that pass a filter, in table order. Each walk starts afresh from the
// first entry and asks the filter as it goes; the table must not change during a walk and must outlive the
// sequence. A null filter passes everything.
template <class V>
class FilteredValues {
  public:
    using Filter = std::function<bool(const std::string& id, const V& value)>;

    class iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = V;
        using difference_type = std::ptrdiff_t;
        using pointer = const V*;
        using reference = const V&;

        iterator() = default;
        iterator(const records::IdTable<V>* table, const Filter* filter, std::size_t index)
            : table_(table), filter_(filter), index_(index) {
            SkipRejected();
        }
        reference operator*() const { return Entry().second; }
        pointer operator->() const { return &Entry().second; }
        iterator& operator++() {
            ++index_;
            SkipRejected();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const iterator& other) const { return index_ == other.index_; }

      private:
        const typename records::IdTable<V>::value_type& Entry() const {
            return *(table_->begin() + static_cast<std::ptrdiff_t>(index_));
        }
        void SkipRejected() {
            while (index_ < table_->size() && *filter_ && !(*filter_)(Entry().first, Entry().second))
                ++index_;
        }

        const records::IdTable<V>* table_ = nullptr;
        const Filter* filter_ = nullptr;
        std::size_t index_ = 0;
    };

    FilteredValues(const records::IdTable<V>& table, Filter filter)
        : table_(&table), filter_(std::move(filter)) {}

    // Iterators refer to this sequence's filter: keep the sequence while walking it.
    [[nodiscard]] iterator begin() const { return iterator(table_, &filter_, 0); }
    [[nodiscard]] iterator end() const { return iterator(table_, &filter_, table_->size()); }

  private:
    const records::IdTable<V>* table_;
    Filter filter_;
};

}  // namespace data::gamedata
