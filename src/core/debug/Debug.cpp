/*
 * Carries the InternalLog family through to the engine log: the plain variants pass the message on
 * and drop the sender, while the format variants first run Format, which puts the text from
 * SenderText in place of "{0}". The log switch belongs to the engine log, so nothing is stored
 * here between calls. Chop stands apart and only splits text.
 */
#include "core/debug/Debug.h"

#include <typeinfo>

#include "platform/engine/ApplicationState.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"

namespace core {
namespace {

// The null test comes first because typeid on a dereferenced null pointer throws. An object that
// is neither a Component nor a GameObject gives its runtime type name, whose spelling depends on
// the compiler.
std::string SenderText(const platform::Object* sender) {
    if (sender == nullptr) return "Null";
    if (const auto* component = dynamic_cast<const platform::Component*>(sender)) return component->name();
    if (const auto* object = dynamic_cast<const platform::GameObject*>(sender)) return object->name();
    return typeid(*sender).name();
}

// A small composite format: "{0}" is the only argument; doubled braces stand for one brace.
std::string Format(std::string_view format, const platform::Object* sender) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before the placeholder, so "{{0}}" comes out as the literal
        // "{0}". A lone brace, or another index such as "{1}", matches neither test and is copied
        // as it stands.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
        } else if (format.substr(i, 3) == "{0}") {
            out += SenderText(sender);
            // Skips two characters; the loop's own increment skips the third.
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

bool Debug::isDebugBuild(const platform::ApplicationState& application) {
    return application.build().isDevelopmentBuild;
}

void Debug::EnableLogs() { platform::Log::SetEnabled(true); }
void Debug::DisableLogs() { platform::Log::SetEnabled(false); }

void Debug::DrawLine(const platform::Vector3&, const platform::Vector3&) {}
void Debug::DrawLine(const platform::Vector3&, const platform::Vector3&, const platform::Color&) {}
void Debug::DrawLine(const platform::Vector3&, const platform::Vector3&, const platform::Color&, float) {}

void Debug::InternalLog(std::string_view message, const platform::Object*) { platform::Log::Info(message); }
void Debug::InternalLogWarning(std::string_view message, const platform::Object*) {
    platform::Log::Warning(message);
}
void Debug::InternalLogError(std::string_view message, const platform::Object*) {
    platform::Log::Error(message);
}

void Debug::InternalLogFormat(std::string_view format, const platform::Object* sender) {
    platform::Log::Info(Format(format, sender));
}
void Debug::InternalLogWarningFormat(std::string_view format, const platform::Object* sender) {
    platform::Log::Warning(Format(format, sender));
}
void Debug::InternalLogErrorFormat(std::string_view format, const platform::Object* sender) {
    platform::Log::Error(Format(format, sender));
}

void Debug::InternalLogException(const std::exception& exception, const platform::Object*) {
    platform::Log::Exception(exception.what());
}

std::vector<std::u16string> Debug::Chop(std::u16string_view value, int length) {
    std::vector<std::u16string> pieces;
    if (length <= 0 || value.empty()) return pieces;
    // length is at least 1 here, so the loop always advances and ends.
    const std::size_t step = static_cast<std::size_t>(length);
    for (std::size_t start = 0; start < value.size(); start += step) {
        // substr stops at the end of the text, so "abcde" with length 2 gives "ab", "cd" and "e".
        pieces.emplace_back(value.substr(start, step));
    }
    return pieces;
}

}  // namespace core
