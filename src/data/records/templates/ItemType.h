#pragma once

#include <span>
#include <string_view>

#include "core/types/EnumBaseType.h"

namespace data::records::templates {

// The kind of a template item, parsed by name from "type" (unknown names give NONE).
class ItemType : public core::EnumBaseType {
  public:
    explicit ItemType(std::string_view name) : EnumBaseType(name) {}

    static const ItemType& NONE();
    static const ItemType& ITEM();
    static const ItemType& CRAFTING();
    static const ItemType& PETFRAGMENT();
    static const ItemType& SLOTITEM();
    static const ItemType& CHEST();

    const EnumBaseType* GetDefaultValue() const override { return &NONE(); }
    static std::span<const Field> Fields();

  private:
    struct All;
    static const All& Members();
};

}  // namespace data::records::templates
