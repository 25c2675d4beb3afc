#pragma once

#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fsm/ParamVisitor.h"
#include "platform/fsm/Variables.h"

namespace platform::fsm {

struct MachineDefinition;

// Fills an action's parameters from its "params" object of a machine file. Each parameter is a constant, a
// reference {"var": name} to a machine variable or {"global": name} to a global variable of the parameter's
// kind, or null (unset). Event parameters take an event name or a reference to a text variable. A required
// parameter must be given; an output parameter must be a variable reference (the action writes through it).
// The first problem (a wrong form, an unknown variable, a missing required or output parameter, a constant
// for an output, a parameter the action does not declare) is kept as Error().
class ParamBinder final : public ParamVisitor {
  public:
    using Json = nlohmann::ordered_json;

    // With `machine`, event names are resolved to that machine's event indices as well.
    ParamBinder(const Json& params, const Variables& locals, const Variables& globals,
                const MachineDefinition* machine = nullptr);

    void operator()(ParamKey key, IntParam& param) override { Bind(key, param); }
    void operator()(ParamKey key, FloatParam& param) override { Bind(key, param); }
    void operator()(ParamKey key, BoolParam& param) override { Bind(key, param); }
    void operator()(ParamKey key, StringParam& param) override { Bind(key, param); }
    void operator()(ParamKey key, Vector2Param& param) override { Bind(key, param); }
    void operator()(ParamKey key, Vector3Param& param) override { Bind(key, param); }
    void operator()(ParamKey key, QuaternionParam& param) override { Bind(key, param); }
    void operator()(ParamKey key, GameObjectParam& param) override { Bind(key, param); }
    void operator()(ParamKey key, EventParam& param) override;
    void operator()(ParamKey key, std::vector<std::string>& texts) override;

    // Call after Describe: records a member of "params" that no parameter took.
    void CheckUnused();
    [[nodiscard]] bool Ok() const { return error_.empty() && missing_.empty(); }
    // A missing parameter is told only when nothing else is wrong: a misspelt key explains it better.
    [[nodiscard]] const std::string& Error() const { return error_.empty() ? missing_ : error_; }

  protected:
    void Enum(ParamKey key, const std::vector<std::string_view>& names, std::size_t& index) override;

  private:
    template <class T>
    void Bind(ParamKey key, Param<T>& param);
    // The authored value of `key`, or null when absent (refused when the key is required); marks it used.
    const Json* Take(ParamKey key);
    // A {"var": name} / {"global": name} reference; false when `json` is not one.
    template <class T>
    bool BindReference(std::string_view key, const Json& json, std::shared_ptr<Variable<T>>& out);
    void Fail(std::string message);

    const Json& params_;
    const Variables& locals_;
    const Variables& globals_;
    const MachineDefinition* machine_;
    std::set<std::string, std::less<>> used_;
    std::string error_;
    std::string missing_;
};

}  // namespace platform::fsm
