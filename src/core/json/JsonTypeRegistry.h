#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "core/json/JsonConcepts.h"
#include "core/json/JsonFwd.h"
#include "core/json/JsonRecordUnit.h"
#include "core/json/JsonTypeEntry.h"
#include "platform/log/Log.h"

namespace core::json {

// The closed set of record types a "$type" tag may name. A type is written with its tag where a member
// declared as one of its bases holds it, and a tag in a document is accepted only for a registered type
// that the member's declared type can hold. Registration happens while the application is set up, before
// any document is read.
//
//   registry.Register<ZoneSave>("salon.rules.ZoneSave, salon_rules");
//   registry.Register<ReceptionZoneSave, ZoneSave>("salon.rules.ReceptionZoneSave, salon_rules");
//
// Register<Derived, Base> makes Derived readable into members declared as Derived or as Base; call it once
// per base that declares such members (with the same tag). The unit that calls it includes JsonReader.h and
// JsonWriter.h, unless the record is compiled in its own unit (JsonRecordUnit.h).
class JsonTypeRegistry {
  public:
    template <class Derived, class Base = Derived>
    void Register(const std::string& tag) {
        static_assert(std::is_base_of_v<Base, Derived>,
                      "A registered type must derive from the declared type");
        static_assert(Describable<Derived>, "A registered type needs a Describe");
        static_assert(!std::is_abstract_v<Derived> && std::is_default_constructible_v<Derived>,
                      "A registered type must be default-constructible");
        static_assert(std::is_same_v<Base, Derived> || std::is_polymorphic_v<Base>,
                      "A base that holds derived records must be polymorphic");
        JsonTypeEntry* entry = Prepare(typeid(Derived), tag);
        if (!entry) return;
        if (!entry->write) {
            entry->write = [](const void* object, Json& out, const JsonContext& context) {
                WriteRecordMembers(*static_cast<const Derived*>(object), out, context);
            };
            entry->populate = [](void* object, const Json& in, const JsonContext& context) {
                ReadRecordMembers(in, *static_cast<Derived*>(object), context);
            };
            entry->createAs[typeid(Derived)] = [] {
                return std::static_pointer_cast<void>(std::make_shared<Derived>());
            };
        }
        entry->createAs[typeid(Base)] = [] {
            std::shared_ptr<Base> made = std::make_shared<Derived>();
            return std::static_pointer_cast<void>(made);
        };
    }

    const JsonTypeEntry* FindType(const std::type_info& type) const;
    const JsonTypeEntry* FindTag(std::string_view tag) const;

  private:
    // The entry to fill for `type`, or null (after an error line) when the tag or the type is already taken
    // by another registration.
    JsonTypeEntry* Prepare(const std::type_info& type, const std::string& tag);

    std::unordered_map<std::type_index, std::unique_ptr<JsonTypeEntry>> byType_;
    std::unordered_map<std::string, JsonTypeEntry*> byTag_;
};

}  // namespace core::json
