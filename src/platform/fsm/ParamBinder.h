#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fsm/ParamVisitor.h"
#include "platform/fsm/Variables.h"

namespace platform::fsm {

// Fills an action's parameters from its "params" object of a machine file. Each parameter is a constant, a
// reference {"var": name} to a machine variable or {"global": name} to a global variable of the parameter's
// kind, or null (unset). Event parameters take an event name or a reference to a text variable. The first
// problem (a wrong form, an unknown variable, a parameter the action does not declare) is kept as Error().
class ParamBinder final : public ParamVisitor {
  public:
    using Json = nlohmann::ordered_json;

    ParamBinder(const Json& params, const Variables& locals, const Variables& globals);

    void operator()(std::string_view key, IntParam& param) override { Bind(key, param); }
    void operator()(std::string_view key, FloatParam& param) override { Bind(key, param); }
    void operator()(std::string_view key, BoolParam& param) override { Bind(key, param); }
    void operator()(std::string_view key, StringParam& param) override { Bind(key, param); }
    void operator()(std::string_view key, Vector2Param& param) override { Bind(key, param); }
    void operator()(std::string_view key, Vector3Param& param) override { Bind(key, param); }
    void operator()(std::string_view key, QuaternionParam& param) override { Bind(key, param); }
    void operator()(std::string_view key, GameObjectParam& param) override { Bind(key, param); }
    void operator()(std::string_view key, EventParam& param) override;
    void operator()(std::string_view key, std::vector<std::string>& texts) override;

    // Call after Describe: records a member of "params" that no parameter took.
    void CheckUnused();
    [[nodiscard]] bool Ok() const { return error_.empty(); }
    [[nodiscard]] const std::string& Error() const { return error_; }

  protected:
    void Enum(std::string_view key, const std::vector<std::string_view>& names, std::size_t& index) override;

  private:
    template <class T>
    void Bind(std::string_view key, Param<T>& param);
    // The authored value of `key`, or null when absent; marks it used.
    const Json* Take(std::string_view key);
    // A {"var": name} / {"global": name} reference; false when `json` is not one.
    template <class T>
    bool BindReference(std::string_view key, const Json& json, std::shared_ptr<Variable<T>>& out);
    void Fail(std::string message);

    const Json& params_;
    const Variables& locals_;
    const Variables& globals_;
    std::set<std::string, std::less<>> used_;
    std::string error_;
};

}  // namespace platform::fsm
