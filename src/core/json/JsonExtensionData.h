#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/json/Json.h"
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

    [[nodiscard]] const Json& Members() const { return members_; }
    [[nodiscard]] bool empty() const { return members_.empty(); }

    void ReadFrom(const Json& record) {
        members_ = Json::object();
        if (!record.is_object()) return;
        for (auto it = record.begin(); it != record.end(); ++it) {
            if (it.key() == "$type" || IsKnown(it.key())) continue;
            members_[it.key()] = it.value();
        }
    }
    void WriteInto(Json& record) const {
        if (!record.is_object()) return;
        for (auto it = members_.begin(); it != members_.end(); ++it) {
            if (!record.contains(it.key())) record[it.key()] = it.value();
        }
    }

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

    [[nodiscard]] bool IsKnown(const std::string& key) const {
        if (!known_) return false;
        const auto& names = known_();
        return std::find(names.begin(), names.end(), key) != names.end();
    }

    const std::vector<std::string>& (*known_)() = nullptr;
    Json members_ = Json::object();
};

}  // namespace core::json
