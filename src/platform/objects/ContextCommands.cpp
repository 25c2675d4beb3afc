/*
 * Lists and runs the commands a component offers, asking the component for a new list on each
 * call. A label listed earlier is therefore looked up again when it is run, and may be gone by
 * then.
 */
#include "platform/objects/ContextCommands.h"

#include "platform/log/Guarded.h"
#include "platform/log/Log.h"
#include "platform/objects/Component.h"

namespace platform {

std::vector<std::string> ContextCommandLabels(Component& component) {
    std::vector<std::string> labels;
    if (auto* commands = dynamic_cast<IContextCommands*>(&component)) {
        for (const auto& command : commands->ContextCommands()) labels.push_back(command.label);
    }
    return labels;
}

bool RunContextCommand(Component& component, std::string_view label) {
    if (auto* commands = dynamic_cast<IContextCommands*>(&component)) {
        for (const auto& command : commands->ContextCommands()) {
            // An entry without a callable is passed over like a wrong label, so of several entries
            // with one label the first that can run is used.
            if (command.label != label || !command.run) continue;
            Guarded([&] { return component.TypeName() + " command \"" + std::string(label) + "\""; },
                    command.run);
            // Found and started counts as success, even when the command threw.
            return true;
        }
    }
    Log::Error("#Editor# " + component.TypeName() + " on " + component.name() + " has no command \"" +
               std::string(label) + "\"");
    return false;
}

}  // namespace platform
