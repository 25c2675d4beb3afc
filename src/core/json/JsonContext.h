#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace core::json {

class JsonTypeRegistry;
class IJsonCreationConverterBase;
struct JsonTypeEntry;

// The settings one read or write runs with: the registry of tag-named types, the creation converters and
// the writing options.
class JsonContext {
  public:
    const JsonTypeRegistry* types = nullptr;
    std::vector<std::shared_ptr<IJsonCreationConverterBase>> creators;
    bool writeTypeTags = true;  // "$type" where a member holds a type other than its declared one
    bool omitNulls = false;     // leave null members out of written records

    const JsonTypeEntry* FindType(const std::type_info& type) const;
    const JsonTypeEntry* FindTag(std::string_view tag) const;
    IJsonCreationConverterBase* FindCreator(const std::type_info& declared) const;
};

}  // namespace core::json
