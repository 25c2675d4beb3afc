#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework_extras/buildings/ResourceStaticModel.h"

namespace framework_extras::buildings {

// Resource amounts by id, the resource definitions, and the pricing of amounts (or of seconds, through the
// pseudo-resource "time") in the premium resource. An id without entry holds 0; "none" names no resource.
class ResourcesWarehouse {
  public:
    static constexpr std::string_view NoResource = "none";
    static constexpr std::string_view TimeResource = "time";

    std::map<std::string, int32_t> resources;
    std::map<std::string, ResourceStaticModel> definitions;

    virtual ~ResourcesWarehouse() = default;

    // Reads a JSON array of definitions and loads them with InitWithArray. Text that is not such an array
    // is logged and loads nothing (false).
    virtual bool Init(std::string_view json);
    // Registers each definition under its id and sets its amount to `initial`.
    virtual void InitWithArray(const std::vector<ResourceStaticModel>& resourcesDefinitions);
    virtual void Set(const std::string& resource, int32_t amount);
    [[nodiscard]] virtual int32_t Get(const std::string& resource) const;
    [[nodiscard]] virtual const ResourceStaticModel* GetDefinition(const std::string& resource) const;
    // False, changing nothing, for a negative amount or one above what is held.
    virtual bool Spend(const std::string& resource, int32_t amount);
    // False, changing nothing, for a negative amount; a sum past the 32-bit range saturates.
    virtual bool Store(const std::string& resource, int32_t amount);
    [[nodiscard]] virtual int32_t GetPremium() const;
    // The id of the definition flagged premium (the last one in id order); empty when none is.
    [[nodiscard]] virtual std::string GetPremiumId() const;
    // The premium price of `amount` of `resource`: 0 for a negative amount, for "none" and for a resource
    // without definition; else the definition's step or interpolated table.
    [[nodiscard]] virtual int32_t CalculateConversionToPremium(const std::string& resource,
                                                               int32_t amount) const;
    [[nodiscard]] virtual int32_t ValueByRange(int32_t amount, const std::vector<int32_t>& ranges,
                                               const std::vector<int32_t>& values) const;
    [[nodiscard]] virtual int32_t InterpolatedValueByRange(int32_t amount, const std::vector<int32_t>& ranges,
                                                           const std::vector<int32_t>& values) const;
};

}  // namespace framework_extras::buildings
