#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "data/records/stats/IStat.h"
#include "data/records/stats/StatModifier.h"

namespace data::records::stats {

// A character's stats by type, in the order the types were first entered; enumerating it yields the
// stats. Modifiers go to the stat of their type and are dropped when the collection has none.
class StatsCollection {
  public:
    using Entry = std::pair<const StatType*, std::shared_ptr<IStat>>;
    using Modifiers = std::span<const std::shared_ptr<StatModifier>>;

    class iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::shared_ptr<IStat>;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        iterator() = default;
        explicit iterator(std::vector<Entry>::const_iterator at) : at_(at) {}
        reference operator*() const { return at_->second; }
        pointer operator->() const { return &at_->second; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const iterator& other) const { return at_ == other.at_; }

      private:
        std::vector<Entry>::const_iterator at_;
    };

    StatsCollection() = default;
    // Two stats of one type are a programming error (std::invalid_argument); absent stats are skipped.
    explicit StatsCollection(std::span<const std::shared_ptr<IStat>> stats);
    StatsCollection(std::initializer_list<std::shared_ptr<IStat>> stats)
        : StatsCollection(std::span<const std::shared_ptr<IStat>>(stats.begin(), stats.size())) {}

    // Enter the stat under its type, replacing the one there.
    void AddStats(std::span<const std::shared_ptr<IStat>> stats);
    void AddStat(std::shared_ptr<IStat> stat);
    // The stat of that type, or the shared NullStat.
    [[nodiscard]] std::shared_ptr<IStat> GetStat(const StatType& statType) const;
    [[nodiscard]] bool HasStat(const StatType& statType) const;

    void AddModifier(const std::shared_ptr<StatModifier>& modifier);
    void RemoveModifier(const std::shared_ptr<StatModifier>& modifier);
    void AddModifierList(Modifiers modifiers);
    void RemoveModifierList(Modifiers modifiers);
    // ClearModifiers() of that stat (of the null stat when there is none).
    void ClearModifiersOfStat(const StatType& type);
    void Clear() { stats_.clear(); }

    [[nodiscard]] int Count() const { return static_cast<int>(stats_.size()); }
    [[nodiscard]] iterator begin() const { return iterator(stats_.begin()); }
    [[nodiscard]] iterator end() const { return iterator(stats_.end()); }

  private:
    [[nodiscard]] std::vector<Entry>::const_iterator Find(const StatType& statType) const;
    [[nodiscard]] std::shared_ptr<IStat> Target(const StatModifier& modifier) const;

    std::vector<Entry> stats_;
};

}  // namespace data::records::stats
