#pragma once

#include <span>
#include <string_view>

#include "core/types/EnumBaseType.h"

namespace data::records::templates {

// The category of a template item or inventory slot, parsed by name (unknown names give NONE); a slot of
// category ALL accepts any item.
class ItemCategory : public core::EnumBaseType {
  public:
    explicit ItemCategory(std::string_view name) : EnumBaseType(name) {}

    static const ItemCategory& NONE();
    static const ItemCategory& WEAPON();
    static const ItemCategory& SHIELD();
    static const ItemCategory& HEAD();
    static const ItemCategory& CHEST();
    static const ItemCategory& FEET();
    static const ItemCategory& ONE_HAND();
    static const ItemCategory& EQUIPPABLE();
    static const ItemCategory& CONSUMABLE();
    static const ItemCategory& CRAFTING();
    static const ItemCategory& FRAGMENTS();
    static const ItemCategory& ALL();

    const EnumBaseType* GetDefaultValue() const override { return &NONE(); }
    static std::span<const Field> Fields();

  private:
    struct All;
    static const All& Members();
};

}  // namespace data::records::templates
