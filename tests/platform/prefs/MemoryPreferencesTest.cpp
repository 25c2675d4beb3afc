/*
 * Runs the shared preferences tests against the in-memory store, giving each test a new instance.
 */
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/PreferencesContract.h"

namespace {

struct MemoryStore {
    std::unique_ptr<platform::IPreferences> Make() { return std::make_unique<platform::MemoryPreferences>(); }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Memory, PreferencesContract, MemoryStore);
