/*
 * Tests typed reads, replacement and deletion through the interface alone, so nothing here depends
 * on where values are kept. Before each test the Store makes the object under test. A new test has
 * to be defined and also named in the registration at the end, or the suite is incomplete.
 */
#pragma once

// Behaviour every IPreferences implementation shares. A test file instantiates it with a Store type
// that has `std::unique_ptr<platform::IPreferences> Make()`.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/prefs/IPreferences.h"

template <typename Store>
class PreferencesContract : public ::testing::Test {
  protected:
    void SetUp() override { prefs = store.Make(); }
    // Declared before `prefs` so that it is destroyed after it: a store may own something, such as
    // a folder, that the preferences still use while closing.
    Store store;
    std::unique_ptr<platform::IPreferences> prefs;
};

TYPED_TEST_SUITE_P(PreferencesContract);

TYPED_TEST_P(PreferencesContract, StoresEachTypeAndAnswersDefaultsForMissingOrOtherTypedKeys) {
    // The base class depends on the template parameter, so members are reachable only through
    // `this`.
    auto& p = *this->prefs;
    p.SetString("name", "Vesko");
    p.SetInt("count", -7);
    p.SetFloat("volume", 0.35f);

    EXPECT_EQ(p.GetString("name"), "Vesko");
    EXPECT_EQ(p.GetInt("count"), -7);
    EXPECT_EQ(p.GetFloat("volume"), 0.35f);

    // Missing keys and keys of another type both answer the caller's default.
    EXPECT_EQ(p.GetString("missing", "d"), "d");
    EXPECT_EQ(p.GetInt("missing", 5), 5);
    EXPECT_EQ(p.GetFloat("missing"), 0.0f);
    // Values are not converted between types: the stored -7 is not turned into text.
    EXPECT_EQ(p.GetString("count", "d"), "d");
    EXPECT_EQ(p.GetInt("volume", 9), 9);
    EXPECT_EQ(p.GetFloat("name", 1.5f), 1.5f);
    EXPECT_EQ(p.GetInt("name"), 0);
}

TYPED_TEST_P(PreferencesContract, SettingAKeyAgainReplacesItsValueAndType) {
    auto& p = *this->prefs;
    p.SetInt("key", 1);
    p.SetInt("key", 2);
    EXPECT_EQ(p.GetInt("key"), 2);
    p.SetString("key", "");
    EXPECT_TRUE(p.HasKey("key"));
    // An empty string is a stored value, not a missing one, so the default is not used.
    EXPECT_EQ(p.GetString("key", "d"), "");
    EXPECT_EQ(p.GetInt("key", 3), 3);
}

TYPED_TEST_P(PreferencesContract, DeleteRemovesOneKeyAndDeleteAllEveryKey) {
    auto& p = *this->prefs;
    p.SetInt("a", 1);
    p.SetString("b", "x");
    p.SetFloat("c", 2.5f);
    EXPECT_FALSE(p.HasKey("z"));
    p.DeleteKey("z");  // deleting a missing key is harmless

    p.DeleteKey("a");
    EXPECT_FALSE(p.HasKey("a"));
    EXPECT_EQ(p.GetInt("a", 4), 4);
    EXPECT_TRUE(p.HasKey("b"));

    p.DeleteAll();
    EXPECT_FALSE(p.HasKey("b"));
    EXPECT_FALSE(p.HasKey("c"));
    // The store has to stay usable after everything was deleted.
    p.SetInt("a", 8);
    EXPECT_EQ(p.GetInt("a"), 8);
}

REGISTER_TYPED_TEST_SUITE_P(PreferencesContract, StoresEachTypeAndAnswersDefaultsForMissingOrOtherTypedKeys,
                            SettingAKeyAgainReplacesItsValueAndType, DeleteRemovesOneKeyAndDeleteAllEveryKey);
