#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/fsm/Param.h"

namespace platform::fsm {

// How an action declares its parameters: one Describe that names each, which serves loading, checking and
// binding alike.
//
//   class Wait : public Action {
//       FloatParam time;
//       BoolParam realTime;
//       EventParam finishEvent;
//       void Describe(ParamVisitor& v) override {
//           v("time", time);
//           v("realTime", realTime);
//           v("finishEvent", finishEvent);
//       }
//   };
//
// Enumerations are authored as their names; the enumeration declares one name table found by
// argument-dependent lookup, the same table its JSON form uses:
//   constexpr auto JsonEnumNames(EZoneType) { return std::to_array<std::pair<EZoneType,
//   std::string_view>>({...}); }
class ParamVisitor {
  public:
    virtual ~ParamVisitor() = default;

    virtual void operator()(std::string_view key, IntParam& param) = 0;
    virtual void operator()(std::string_view key, FloatParam& param) = 0;
    virtual void operator()(std::string_view key, BoolParam& param) = 0;
    virtual void operator()(std::string_view key, StringParam& param) = 0;
    virtual void operator()(std::string_view key, Vector2Param& param) = 0;
    virtual void operator()(std::string_view key, Vector3Param& param) = 0;
    virtual void operator()(std::string_view key, QuaternionParam& param) = 0;
    virtual void operator()(std::string_view key, GameObjectParam& param) = 0;
    virtual void operator()(std::string_view key, EventParam& param) = 0;
    // A list of texts (constants).
    virtual void operator()(std::string_view key, std::vector<std::string>& texts) = 0;

    template <class E>
    requires std::is_enum_v<E>
    void operator()(std::string_view key, E& value) {
        const auto table = JsonEnumNames(E{});
        std::vector<std::string_view> names;
        std::size_t index = 0;
        for (std::size_t i = 0; i < table.size(); ++i) {
            names.push_back(table[i].second);
            if (table[i].first == value) index = i;
        }
        Enum(key, names, index);
        if (index < table.size()) value = table[index].first;
    }

  protected:
    // `index` holds the current value's position in `names`; a reader replaces it.
    virtual void Enum(std::string_view key, const std::vector<std::string_view>& names,
                      std::size_t& index) = 0;
};

}  // namespace platform::fsm
