/*
 * Connects the parameters an action declares with the JSON written for them. Each binding call
 * goes through Take, which marks the key as used and finds its value, then tries a variable
 * reference before a constant. Problems are collected in the binder instead of being thrown, so a
 * Describe call runs to its end. CheckUnused belongs after the last binding, when the set of used
 * keys is complete.
 */
#include "platform/fsm/ParamBinder.h"

#include "platform/fsm/ConstantReader.h"
#include "platform/fsm/MachineDefinition.h"
#include "platform/json/JsonDocument.h"

namespace platform::fsm {

ParamBinder::ParamBinder(const Json& params, const Variables& locals, const Variables& globals,
                         const MachineDefinition* machine)
    : params_(params), locals_(locals), globals_(globals), machine_(machine) {}

// Answers null for a key that is absent or null, and the caller then leaves its target at the
// default. An absence is noted in missing_, apart from error_, and just for the first Output or
// Required key.
const ParamBinder::Json* ParamBinder::Take(ParamKey key) {
    // Marked before the lookup, so a key written as null still counts as known to CheckUnused.
    used_.emplace(key.name);
    const auto it = params_.is_object() ? params_.find(key.name) : params_.end();
    if (it == params_.end() || it->is_null()) {
        if (missing_.empty() && key.use == ParamKey::Use::Output) {
            missing_ =
                "output parameter '" + std::string(key.name) + "' is missing: it needs a variable reference";
        } else if (missing_.empty() && key.use == ParamKey::Use::Required) {
            missing_ = "required parameter '" + std::string(key.name) + "' is missing";
        }
        return nullptr;
    }
    return &*it;
}

void ParamBinder::Fail(std::string message) {
    // The first problem is kept, since later ones may merely follow from it.
    if (error_.empty()) error_ = std::move(message);
}

// The result tells whether the JSON has the form of a reference, not whether it was resolved. True
// with an empty `out` means the failure is already recorded, and the caller must not go on to read
// a constant.
template <class T>
bool ParamBinder::BindReference(std::string_view key, const Json& json, std::shared_ptr<Variable<T>>& out) {
    // Exactly one member: {"var": "Speed"} is a reference, while an object with two members is
    // left to the constant reader.
    if (!json.is_object() || json.size() != 1) return false;
    const bool global = json.contains("global");
    const auto it = json.find(global ? "global" : "var");
    if (it == json.end()) return false;
    if (!it->is_string()) {
        Fail("parameter '" + std::string(key) + "': a variable reference needs a name");
        return true;
    }
    const auto name = it->get<std::string>();
    const Variables& scope = global ? globals_ : locals_;
    out = scope.Find<T>(name);
    if (!out) {
        // Names the wanted kind as well, because the search is made for a variable of type T.
        Fail(std::string("unknown ") + (global ? "global " : "") + "variable '" + name + "' (" +
             std::string(ToString(VariableKindOf<T>::value)) + ") in parameter '" + std::string(key) + "'");
    }
    return true;
}

template <class T>
void ParamBinder::Bind(ParamKey key, Param<T>& param) {
    const Json* json = Take(key);
    if (!json) return;
    std::shared_ptr<Variable<T>> variable;
    if (BindReference<T>(key.name, *json, variable)) {
        if (variable) param.BindVariable(std::move(variable));
        return;
    }
    if (key.use == ParamKey::Use::Output) {
        // A constant would take the action's writes into its own copy, where nothing reads them.
        Fail("output parameter '" + std::string(key.name) +
             "' needs a variable reference ({\"var\": name} or " + "{\"global\": name}), not " +
             json->dump());
        return;
    }
    // Read into a local first, so a constant of the wrong form leaves the parameter untouched.
    T value{};
    if (!detail::ReadConstant(*json, value)) {
        Fail("parameter '" + std::string(key.name) + "' expects " + detail::ExpectedForm<T>() +
             " or a variable reference");
        return;
    }
    param.BindConstant(std::move(value));
}

void ParamBinder::operator()(ParamKey key, EventParam& param) {
    const Json* json = Take(key);
    if (!json) return;
    std::shared_ptr<Variable<std::string>> variable;
    if (BindReference<std::string>(key.name, *json, variable)) {
        if (variable) param.BindVariable(std::move(variable));
        return;
    }
    if (!json->is_string()) {
        Fail("parameter '" + std::string(key.name) + "' expects an event name or a text variable reference");
        return;
    }
    auto name = json->get<std::string>();
    // Looked up once at binding, so that sending need not compare names. With the events FINISHED
    // and RESET, "RESET" gives 1 and a name no transition uses gives -1; without a machine it
    // stays kUnresolved.
    const int index = machine_ ? machine_->EventIndex(name) : EventParam::kUnresolved;
    param.BindName(std::move(name), index);
}

void ParamBinder::operator()(ParamKey key, std::vector<std::string>& texts) {
    const Json* json = Take(key);
    if (!json) return;
    std::vector<std::string> read;
    if (json->is_array()) {
        for (const auto& entry : *json) {
            if (!entry.is_string()) {
                // Clearing makes the size test below fail: ["a", 3] leaves 0 read against 2
                // entries. An empty array passes with 0 against 0 and sets an empty list.
                read.clear();
                break;
            }
            read.push_back(entry.get<std::string>());
        }
        if (read.size() == json->size()) {
            texts = std::move(read);
            return;
        }
    }
    Fail("parameter '" + std::string(key.name) + "' expects a list of texts");
}

// Gives the position of the text in `names`: "Once" in Loop, Once sets 1. The comparison is exact,
// and `index` keeps the caller's value when the parameter is absent or does not match.
void ParamBinder::Enum(ParamKey key, const std::vector<std::string_view>& names, std::size_t& index) {
    const Json* json = Take(key);
    if (!json) return;
    if (json->is_string()) {
        const auto text = json->get<std::string>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text) {
                index = i;
                return;
            }
        }
        Fail("parameter '" + std::string(key.name) + "': '" + text + "' is not one of its names");
        return;
    }
    Fail("parameter '" + std::string(key.name) + "' expects a name");
}

void ParamBinder::CheckUnused() {
    if (!params_.is_object()) return;
    for (const auto& entry : params_.items()) {
        // Fail keeps the first message, so an unknown key is reported here if binding recorded no
        // error before it.
        if (!used_.contains(entry.key())) Fail("unknown parameter '" + entry.key() + "'");
    }
}

}  // namespace platform::fsm
