#include "platform/device/SystemDeviceIdentity.h"

#include <sys/utsname.h>

#include <algorithm>
#include <utility>

#include "platform/crypto/Digest.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/log/Log.h"
#include "platform/prefs/IPreferences.h"

namespace platform {
namespace {

constexpr std::size_t kIdentifierBytes = 16;

bool IsIdentifier(const std::string& text) {
    return text.size() == 2 * kIdentifierBytes && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string NewIdentifier() {
    const auto bytes = SecureRandom::Generate(kIdentifierBytes);
    return bytes ? Digest::ToLowerHex(*bytes) : std::string();
}

}  // namespace

SystemDeviceIdentity::SystemDeviceIdentity(std::shared_ptr<IPreferences> preferences) {
    utsname system{};
    if (uname(&system) == 0) {
        name_ = system.nodename;
        model_ = std::string(system.sysname) + " " + system.machine;
    }
    if (name_.empty()) name_ = "unknown";
    if (model_.empty()) model_ = "unknown";

    uniqueIdentifier_ = preferences ? preferences->GetString(kUniqueIdentifierKey, "") : std::string();
    if (IsIdentifier(uniqueIdentifier_)) return;
    if (!uniqueIdentifier_.empty())
        Log::Warning("#Device# The stored device identifier is malformed; a new one is made.");
    uniqueIdentifier_ = NewIdentifier();
    if (uniqueIdentifier_.empty()) {
        Log::Error("#Device# No random source for the device identifier; the device has none.");
        return;
    }
    if (preferences) preferences->SetString(kUniqueIdentifierKey, uniqueIdentifier_);
}

}  // namespace platform
