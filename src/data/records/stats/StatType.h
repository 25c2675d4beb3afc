#pragma once

#include <span>
#include <string_view>

#include "core/types/EnumBaseType.h"

namespace data::records::stats {

// Which statistic a stat or a modifier is about, parsed by name (unknown names give NONE).
class StatType : public core::EnumBaseType {
  public:
    explicit StatType(std::string_view name) : EnumBaseType(name) {}

    static const StatType& NONE();
    static const StatType& HP();
    static const StatType& MAX_HP();

    const EnumBaseType* GetDefaultValue() const override { return &NONE(); }
    static std::span<const Field> Fields();

  private:
    struct All;
    static const All& Members();
};

}  // namespace data::records::stats
