#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/json/JsonFwd.h"
#include "core/json/JsonRecord.h"

namespace core::json {

// The members of a record's object that its Describe does not name, kept as they came so that writing the
// record gives them back. A record names it last in its Describe (its key is not a member name):
//
//   core::json::JsonExtensionData unknownMembers = core::json::JsonExtensionData::For<Record>();
//   template <class V> void Describe(V& v) { ...; v("", unknownMembers); }
//
// Reading replaces the held members with the object's unknown ones; writing appends those whose names the
// record has not written itself.
class JsonExtensionData {
  public:
    JsonExtensionData() = default;

    // Knows the member names of `Record` from its Describe, walked once when a record is first read.
    template <class Record>
    static JsonExtensionData For() {
        JsonExtensionData data;
        data.known_ = &KnownNames<Record>;
        return data;
    }

    // An object; empty until a record with unknown members is read.
    [[nodiscard]] const Json& Members() const;
    [[nodiscard]] bool empty() const;

    void ReadFrom(const Json& record);
    void WriteInto(Json& record) const;

  private:
    struct KeyCollector {
        std::vector<std::string> names;
        template <class M>
        void operator()(std::string_view key, M&, MemberOption = MemberOption::None) {
            if constexpr (!std::is_same_v<M, JsonExtensionData>) names.emplace_back(key);
        }
    };

    template <class Record>
    static const std::vector<std::string>& KnownNames() {
        static const std::vector<std::string> names = [] {
            KeyCollector collector;
            Record record;
            record.Describe(collector);
            return collector.names;
        }();
        return names;
    }

    [[nodiscard]] bool IsKnown(const std::string& key) const;

    const std::vector<std::string>& (*known_)() = nullptr;
    // Never changed in place (reading sets a new object), so copies share it as if each held its own.
    // None reads as the empty object.
    std::shared_ptr<const Json> members_;
};

}  // namespace core::json
