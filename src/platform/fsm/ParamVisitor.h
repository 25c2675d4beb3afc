#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/fsm/Param.h"

namespace platform::fsm {

// The name of a parameter and how a machine file must give it: optional (absent reads the type's default),
// required (present), or output (present, and a variable reference: the action writes through it).
struct ParamKey {
    enum class Use { Optional, Required, Output };

    constexpr ParamKey(const char* name_) : name(name_) {}
    constexpr ParamKey(std::string_view name_, Use use_ = Use::Optional) : name(name_), use(use_) {}

    std::string_view name;
    Use use = Use::Optional;
};

constexpr ParamKey Required(std::string_view name) { return {name, ParamKey::Use::Required}; }
constexpr ParamKey Output(std::string_view name) { return {name, ParamKey::Use::Output}; }

// How an action declares its parameters: one Describe that names each, which serves loading, checking and
// binding alike.
//
//   class Wait : public Action {
//       FloatParam time;
//       BoolParam realTime;
//       EventParam finishEvent;
//       void Describe(ParamVisitor& v) override {
//           v(Required("time"), time);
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

    virtual void operator()(ParamKey key, IntParam& param) = 0;
    virtual void operator()(ParamKey key, FloatParam& param) = 0;
    virtual void operator()(ParamKey key, BoolParam& param) = 0;
    virtual void operator()(ParamKey key, StringParam& param) = 0;
    virtual void operator()(ParamKey key, Vector2Param& param) = 0;
    virtual void operator()(ParamKey key, Vector3Param& param) = 0;
    virtual void operator()(ParamKey key, QuaternionParam& param) = 0;
    virtual void operator()(ParamKey key, GameObjectParam& param) = 0;
    virtual void operator()(ParamKey key, EventParam& param) = 0;
    // A list of texts (constants).
    virtual void operator()(ParamKey key, std::vector<std::string>& texts) = 0;

    template <class E>
    requires std::is_enum_v<E>
    void operator()(ParamKey key, E& value) {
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
    virtual void Enum(ParamKey key, const std::vector<std::string_view>& names, std::size_t& index) = 0;
};

}  // namespace platform::fsm
