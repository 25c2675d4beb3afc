#include "data/server/CallFactory.h"

#include "platform/log/TypeName.h"

namespace data::server {

void CallFactory::Add(std::type_index type, const std::shared_ptr<ICallCreator>& creator,
                      bool ignoreOverwrite) {
    // A creator whose container has gone is replaced without a word: a rebuilt scene binds its calls anew.
    if (!ignoreOverwrite && Find(type)) {
        platform::Log::Error("Overwriting call: CallFactory already contains " + TypeName(type) +
                             " registered call type.");
    }
    factories[type] = creator;
}

std::shared_ptr<ICallCreator> CallFactory::Find(std::type_index type) const {
    const auto it = factories.find(type);
    return it == factories.end() ? nullptr : it->second.lock();
}

std::string CallFactory::TypeName(std::type_index type) { return platform::TypeName(type); }

}  // namespace data::server
