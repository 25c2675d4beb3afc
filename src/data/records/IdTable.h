#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace data::records {

// The ids of a table as a read-only sequence, whatever the table's value type.
class IIdSequence {
  public:
    virtual ~IIdSequence() = default;
    [[nodiscard]] virtual std::size_t size() const = 0;
    [[nodiscard]] virtual const std::string& IdAt(std::size_t index) const = 0;
};

// A live view of a table's ids in table order: it follows the table as the table changes, and must not
// outlive it.
class IdList {
  public:
    class iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string*;
        using reference = const std::string&;

        iterator() = default;
        iterator(const IIdSequence* ids, std::size_t index) : ids_(ids), index_(index) {}
        reference operator*() const { return ids_->IdAt(index_); }
        pointer operator->() const { return &ids_->IdAt(index_); }
        iterator& operator++() {
            ++index_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const iterator& other) const { return index_ == other.index_; }

      private:
        const IIdSequence* ids_ = nullptr;
        std::size_t index_ = 0;
    };

    explicit IdList(const IIdSequence& ids) : ids_(&ids) {}

    [[nodiscard]] iterator begin() const { return {ids_, 0}; }
    [[nodiscard]] iterator end() const { return {ids_, ids_->size()}; }
    [[nodiscard]] std::size_t size() const { return ids_->size(); }
    [[nodiscard]] bool empty() const { return ids_->size() == 0; }
    [[nodiscard]] const std::string& operator[](std::size_t index) const { return ids_->IdAt(index); }
    [[nodiscard]] std::vector<std::string> ToVector() const { return {begin(), end()}; }

  private:
    const IIdSequence* ids_;
};

namespace detail {

// Lets the index be searched with a string_view without building a string.
struct IdHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
};

}  // namespace detail

// A table from text id to value that keeps insertion order: lookups hash the id, iteration walks the
// entries in the order their ids were first stored (for a table read from a document, the document's
// order). Setting an id again keeps its place. Removal is linear.
//
// It has the dictionary shape the JSON service reads and writes: an object whose members are the ids.
template <class V>
class IdTable : public IIdSequence {
  public:
    using key_type = std::string;
    using mapped_type = V;
    using value_type = std::pair<std::string, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    IdTable() = default;
    IdTable(std::initializer_list<value_type> entries) {
        for (const auto& [id, value] : entries) (*this)[id] = value;
    }

    [[nodiscard]] iterator begin() { return entries_.begin(); }
    [[nodiscard]] iterator end() { return entries_.end(); }
    [[nodiscard]] const_iterator begin() const { return entries_.begin(); }
    [[nodiscard]] const_iterator end() const { return entries_.end(); }

    [[nodiscard]] std::size_t size() const override { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] const std::string& IdAt(std::size_t index) const override { return entries_[index].first; }
    [[nodiscard]] IdList Ids() const { return IdList(*this); }

    [[nodiscard]] iterator find(std::string_view id) {
        const auto it = index_.find(id);
        return it == index_.end() ? entries_.end()
                                  : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    [[nodiscard]] const_iterator find(std::string_view id) const {
        const auto it = index_.find(id);
        return it == index_.end() ? entries_.end()
                                  : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    [[nodiscard]] bool contains(std::string_view id) const { return index_.contains(id); }

    // The value under the id, a default one appended at the end when the id is new.
    V& operator[](const std::string& id) {
        const auto [it, added] = index_.try_emplace(id, entries_.size());
        if (added) entries_.emplace_back(id, V{});
        return entries_[it->second].second;
    }

    // Stores the value under the id, replacing any value there (in place).
    void Set(const std::string& id, V value) { (*this)[id] = std::move(value); }

    // Removes the id; answers whether it was there.
    bool erase(std::string_view id) {
        const auto it = index_.find(id);
        if (it == index_.end()) return false;
        const std::size_t removed = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(removed));
        for (auto& [key, position] : index_) {
            if (position > removed) --position;
        }
        return true;
    }

    void clear() {
        entries_.clear();
        index_.clear();
    }

    void reserve(std::size_t count) {
        entries_.reserve(count);
        index_.reserve(count);
    }

  private:
    std::vector<value_type> entries_;
    std::unordered_map<std::string, std::size_t, detail::IdHash, std::equal_to<>> index_;
};

}  // namespace data::records
