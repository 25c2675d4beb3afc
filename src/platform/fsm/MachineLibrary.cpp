/*
 * Turns paths and in-memory documents into shared definitions and logs each refusal. Load fetches
 * and parses the text and hands the document to Read, which runs the file reader with the
 * library's own actions and globals. Both answer null on refusal, but Load alone remembers its
 * results by path.
 */
#include "platform/fsm/MachineLibrary.h"

#include "platform/assets/Resources.h"
#include "platform/fsm/MachineFileReader.h"
#include "platform/json/JsonDocument.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"

namespace platform::fsm {

std::shared_ptr<const MachineDefinition> MachineLibrary::Load(std::string_view path) {
    if (const auto it = files_.find(path); it != files_.end()) return it->second;
    std::shared_ptr<const MachineDefinition> definition;
    if (const auto text = Resources::LoadText(path)) {
        std::string reason;
        const auto document = JsonText::Parse(*text, &reason);
        if (!document) {
            Log::Error("#Fsm# Machine file " + std::string(path) + " refused: not valid JSON (" + reason +
                       ")");
        } else {
            definition = Read(*document, std::string(path));
        }
    } else {
        Log::Error("#Fsm# Machine file " + std::string(path) + " not found");
    }
    // Null is stored too, whether the file was absent, malformed or refused, so the next request
    // for the path ends at the lookup above.
    files_.emplace(std::string(path), definition);
    return definition;
}

std::shared_ptr<const MachineDefinition> MachineLibrary::Read(const Json& document, std::string source) {
    std::string error;
    auto definition = MachineFileReader::Read(document, source, actions_, globals_, error);
    if (!definition) Log::Error("#Fsm# Machine file " + source + " refused: " + error);
    return definition;
}

}  // namespace platform::fsm
