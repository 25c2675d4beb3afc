/*
 * Turns a parsed machine document into a MachineDefinition, or into one error text. ReadDocument
 * walks the document in dependency order: variables and globals first, then state names, then each
 * state's actions and transitions, and last the event tables. The helpers report a problem by
 * throwing a Refusal, which Read turns into the error and a null result. The caller's globals are
 * changed after the checks have passed.
 */
#include "platform/fsm/MachineFileReader.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string_view>
#include <vector>

#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/ConstantReader.h"
#include "platform/fsm/ParamBinder.h"
#include "platform/json/JsonDocument.h"

namespace platform::fsm {
namespace {

using Json = nlohmann::ordered_json;

// Thrown inside this file only: the first problem ends the read.
struct Refusal {
    // The text handed to the caller as the error; it names the faulty item but not the file.
    std::string what;
};

// Being noreturn, it lets callers use a pointer or value right after their check without a dead
// return path.
[[noreturn]] void Refuse(std::string what) { throw Refusal{std::move(what)}; }

// Treats a key written as null like an absent key, so a null value gets the same default as a
// missing one. The pointer reaches into the document and is valid as long as the document is.
const Json* Member(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// Refuses a member of `object` that is not one of `known`: a misspelt key would otherwise be skipped and
// leave the machine half-read.
void OnlyKnownMembers(const Json& object, std::initializer_list<std::string_view> known,
                      const std::string& where) {
    for (const auto& member : object.items()) {
        if (std::find(known.begin(), known.end(), member.key()) == known.end())
            Refuse(where + ": unknown member \"" + member.key() + "\"");
    }
}

// Reads a member that must be present, a string and not empty; `where` opens the message, as in:
// state 'Idle', action 2 needs a "type" text.
std::string TextMember(const Json& object, const char* key, const std::string& where) {
    const Json* member = Member(object, key);
    if (!member || !member->is_string() || member->get_ref<const std::string&>().empty()) {
        Refuse(where + " needs a \"" + key + "\" text");
    }
    return member->get<std::string>();
}

template <class T>
void AddTyped(Variables& into, const std::string& name, const Json* value) {
    // Value-initialised, so a variable declared without a value, or with null, starts at its
    // type's default.
    T initial{};
    if (value && !detail::ReadConstant(*value, initial)) {
        Refuse("variable '" + name + "' (" + std::string(ToString(VariableKindOf<T>::value)) +
               ") has a value that is not " + detail::ExpectedForm<T>());
    }
    into.Add<T>(name, std::move(initial));
}

// Carries a kind known at run time over to the matching C++ type, so that one template does the
// reading for all kinds. A new VariableKind needs a case here, or its declarations would pass
// without adding a variable.
void AddVariable(Variables& into, const std::string& name, VariableKind kind, const Json* value) {
    switch (kind) {
        case VariableKind::Int:
            return AddTyped<int>(into, name, value);
        case VariableKind::Float:
            return AddTyped<float>(into, name, value);
        case VariableKind::Bool:
            return AddTyped<bool>(into, name, value);
        case VariableKind::String:
            return AddTyped<std::string>(into, name, value);
        case VariableKind::Vector2:
            return AddTyped<Vector2>(into, name, value);
        case VariableKind::Vector3:
            return AddTyped<Vector3>(into, name, value);
        case VariableKind::Quaternion:
            return AddTyped<Quaternion>(into, name, value);
        case VariableKind::GameObject:
            return AddTyped<Ref<GameObject>>(into, name, value);
    }
}

// One checked entry of a variable list. The value is a pointer into the document, null when
// absent, so a Declaration must not outlive the document it was read from.
struct Declaration {
    std::string name;
    VariableKind kind;
    const Json* value;
};

// Checks the form of each entry but leaves the value unread; AddVariable does that later.
// Duplicates are kept, since the two callers treat them differently. An absent list gives an empty
// result.
std::vector<Declaration> ReadDeclarations(const Json& document, const char* key) {
    std::vector<Declaration> declarations;
    const Json* list = Member(document, key);
    if (!list) return declarations;
    if (!list->is_array()) Refuse(std::string("\"") + key + "\" is not an array");
    for (const auto& entry : *list) {
        if (!entry.is_object()) Refuse(std::string("an entry of \"") + key + "\" is not an object");
        // The name is read before the other members are checked, so that later messages can name
        // the variable.
        const auto name = TextMember(entry, "name", std::string("an entry of \"") + key + "\"");
        OnlyKnownMembers(entry, {"name", "type", "value"}, "variable '" + name + "'");
        const auto typeText = TextMember(entry, "type", "variable '" + name + "'");
        const auto kind = ParseVariableKind(typeText);
        if (!kind) Refuse("variable '" + name + "' has unknown type '" + typeText + "'");
        declarations.push_back({name, *kind, Member(entry, "value")});
    }
    return declarations;
}

// Event -> state name pairs of a "transitions" object, resolved to indices.
std::vector<std::pair<std::string, int>> ReadTransitions(const Json* transitions,
                                                         const std::vector<std::string>& states,
                                                         const std::string& where) {
    std::vector<std::pair<std::string, int>> resolved;
    if (!transitions) return resolved;
    if (!transitions->is_object()) Refuse(where + ": transitions are not an object");
    // With states Idle and Walk, the entry "FINISHED": "Walk" becomes the pair FINISHED, 1. The
    // file's order is kept, which IndexEvents relies on for precedence.
    for (const auto& entry : transitions->items()) {
        if (!entry.value().is_string())
            Refuse(where + ": transition '" + entry.key() + "' does not name a state");
        const auto target = entry.value().get<std::string>();
        int index = -1;
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (states[i] == target) index = static_cast<int>(i);
        }
        if (index < 0) Refuse(where + ": transition '" + entry.key() + "' to unknown state '" + target + "'");
        resolved.emplace_back(entry.key(), index);
    }
    return resolved;
}

// Checks one action entry by making an instance of its class and binding the parameters to it. The
// instance is dropped afterwards; what stays in the definition is the type name and a copy of the
// parameters, from which a machine can bind its own action.
MachineDefinition::ActionEntry ReadAction(const Json& entry, const std::string& where,
                                          const ActionRegistry& actions, const Variables& locals,
                                          const Variables& globals) {
    if (!entry.is_object()) Refuse(where + " is not an object");
    const auto type = TextMember(entry, "type", where);
    OnlyKnownMembers(entry, {"type", "params"}, where + " (" + type + ")");
    auto probe = actions.Make(type);
    if (!probe) Refuse("unknown action class '" + type + "' (" + where + ")");
    const Json* params = Member(entry, "params");
    if (params && !params->is_object()) Refuse(where + " (" + type + "): \"params\" is not an object");
    // A copy of its own lets the definition outlive the document. Absent parameters become an
    // empty object, so the binder gets an object either way.
    auto stored = std::make_shared<const Json>(params ? *params : Json::object());
    // Binding a throwaway instance checks every parameter against the action's own declaration.
    ParamBinder binder(*stored, locals, globals);
    // Describe is the action class's own code, so whatever it throws is turned into a refusal that
    // names the action. A Refusal thrown inside one of these handlers leaves the function; the
    // handler beside it does not catch it.
    try {
        probe->Describe(binder);
    } catch (const std::exception& error) {
        Refuse(where + " (" + type +
               "): the action class failed while declaring its parameters: " + error.what());
    } catch (...) {
        Refuse(where + " (" + type + "): the action class failed while declaring its parameters");
    }
    // Must follow Describe, which is what marks the known keys as used; run earlier, it would
    // report each parameter as unknown.
    binder.CheckUnused();
    if (!binder.Ok()) Refuse(where + " (" + type + "): " + binder.Error());
    return {type, std::move(stored)};
}

// Lists every event that a transition names and fills the targets by event index: a state's own
// transition wins over a global one, and the first of an event's transitions over later ones.
void IndexEvents(MachineDefinition& definition) {
    // Adds an event once, at the next free index. The order is that of first mention, states
    // before global transitions.
    const auto add = [&](const std::string& event) {
        if (definition.EventIndex(event) < 0) definition.events.push_back(event);
    };
    for (const auto& state : definition.states) {
        for (const auto& transition : state.transitions) add(transition.first);
    }
    for (const auto& transition : definition.globalTransitions) add(transition.first);
    // Runs backwards so that the first transition for an event is written last and stays. The cast
    // is sound because the loops above have listed each event name, so EventIndex does not answer
    // -1 here.
    const auto fill = [&](const std::vector<std::pair<std::string, int>>& transitions,
                          std::vector<int>& targets) {
        for (auto it = transitions.rbegin(); it != transitions.rend(); ++it)
            targets[static_cast<std::size_t>(definition.EventIndex(it->first))] = it->second;
    };
    // Has to wait until the event list is complete, since its size fixes the length of each target
    // table.
    definition.globalTargets.assign(definition.events.size(), -1);
    fill(definition.globalTransitions, definition.globalTargets);
    for (auto& state : definition.states) {
        // Starts from the global targets and overwrites them with the state's own. With Idle
        // holding FINISHED to Walk (1) and a global RESET to Idle (0), the events are FINISHED,
        // RESET: the global targets are -1, 0, Idle gets 1, 0 and Walk keeps -1, 0.
        state.targets = definition.globalTargets;
        fill(state.transitions, state.targets);
    }
    // Stays -1 when no transition in the file names that event.
    definition.finishedEvent = definition.EventIndex("FINISHED");
}

// Builds the whole definition or throws. `globals` is read at the start for the scratch copy and
// written just before the return, so a Refusal from any check leaves it as it was.
std::shared_ptr<MachineDefinition> ReadDocument(const Json& document, const std::string& source,
                                                const ActionRegistry& actions, Variables& globals) {
    if (!document.is_object()) Refuse("the document is not an object");
    OnlyKnownMembers(document, {"name", "startState", "variables", "globals", "globalTransitions", "states"},
                     "the document");
    auto definition = std::make_shared<MachineDefinition>();
    definition->source = source;
    // A name that is missing or not a string falls back to the source without folder and
    // extension: "fsm/Client.json" gives "Client".
    if (const Json* name = Member(document, "name"); name && name->is_string()) {
        definition->name = name->get<std::string>();
    } else {
        definition->name = std::filesystem::path(source).stem().string();
    }

    for (const auto& declaration : ReadDeclarations(document, "variables")) {
        if (definition->variables.KindOf(declaration.name))
            Refuse("variable '" + declaration.name + "' is declared twice");
        AddVariable(definition->variables, declaration.name, declaration.kind, declaration.value);
    }
    // Globals are checked against a scratch copy; the real set changes only once the whole file is good.
    Variables scratchGlobals = globals;
    std::vector<Declaration> newGlobals;
    for (const auto& declaration : ReadDeclarations(document, "globals")) {
        // A global that exists already is accepted if the kinds agree. It keeps its current value,
        // and the value in this file is not read: if Day is an int at 5, declaring it as an int
        // with value 1 leaves 5. A second declaration within the same file takes this path too.
        if (const auto kind = scratchGlobals.KindOf(declaration.name)) {
            if (*kind != declaration.kind) {
                Refuse("global variable '" + declaration.name + "' is already a " +
                       std::string(ToString(*kind)));
            }
            continue;
        }
        // Adding to the scratch set both checks the value and lets this file's actions refer to
        // the new global.
        AddVariable(scratchGlobals, declaration.name, declaration.kind, declaration.value);
        newGlobals.push_back(declaration);
    }

    const Json* states = Member(document, "states");
    if (!states || !states->is_array() || states->empty())
        Refuse("it has no \"states\" array with at least one state");
    // All names are gathered before any transition is resolved, so a state can point to one
    // declared further down. A name's position here is the state's index throughout the
    // definition.
    std::vector<std::string> names;
    for (const auto& state : *states) {
        if (!state.is_object()) Refuse("a state is not an object");
        auto name = TextMember(state, "name", "a state");
        OnlyKnownMembers(state, {"name", "actions", "transitions"}, "state '" + name + "'");
        for (const auto& known : names) {
            if (known == name) Refuse("state '" + name + "' is declared twice");
        }
        names.push_back(std::move(name));
    }

    // The second pass appends in the order of names, which keeps definition->states[i] and
    // names[i] the same state.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Json& state = (*states)[i];
        const std::string where = "state '" + names[i] + "'";
        MachineDefinition::StateEntry entry;
        entry.name = names[i];
        if (const Json* list = Member(state, "actions")) {
            if (!list->is_array()) Refuse(where + ": actions are not an array");
            for (std::size_t a = 0; a < list->size(); ++a) {
                // Messages count actions from 1. Parameters are checked against the complete local
                // variables and the scratch globals.
                entry.actions.push_back(ReadAction((*list)[a], where + ", action " + std::to_string(a + 1),
                                                   actions, definition->variables, scratchGlobals));
            }
        }
        entry.transitions = ReadTransitions(Member(state, "transitions"), names, where);
        definition->states.push_back(std::move(entry));
    }
    definition->globalTransitions =
        ReadTransitions(Member(document, "globalTransitions"), names, "global transitions");

    if (const Json* start = Member(document, "startState")) {
        // A start state that is not a string is compared by its JSON text, so 3 matches a state
        // named "3", and the text appears in the refusal otherwise.
        const auto text = start->is_string() ? start->get<std::string>() : start->dump();
        // Replaces the default of 0, the first state, so that a failed search can be told from a
        // match at index 0.
        definition->startState = -1;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text) definition->startState = static_cast<int>(i);
        }
        if (definition->startState < 0) Refuse("unknown start state '" + text + "'");
    }

    IndexEvents(*definition);

    // The last step: these values were read once into the scratch set, and no check that could
    // refuse the file follows.
    for (const auto& declaration : newGlobals)
        AddVariable(globals, declaration.name, declaration.kind, declaration.value);
    return definition;
}

}  // namespace

std::shared_ptr<const MachineDefinition> MachineFileReader::Read(const Json& document,
                                                                 const std::string& source,
                                                                 const ActionRegistry& actions,
                                                                 Variables& globals, std::string& error) {
    // Refusal has no std::exception base and needs its own handler. The other two cover failures
    // such as a JSON type error or lack of memory, so that the caller gets an error text instead
    // of an exception.
    try {
        return ReadDocument(document, source, actions, globals);
    } catch (const Refusal& refusal) {
        error = refusal.what;
    } catch (const std::exception& failure) {
        error = std::string("the read failed: ") + failure.what();
    } catch (...) {
        error = "the read failed";
    }
    return nullptr;
}

}  // namespace platform::fsm
