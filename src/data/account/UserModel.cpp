/*
 * Builds the A/B tag and merges server amounts into the observable resources.
 */
#include "data/account/UserModel.h"

namespace data::account {

std::string UserModel::player_tag_1() const {
    const std::string test = test_ab_current.value_or("");
    const std::string variant = test_ab_current_variant.value_or("");
    // A null part counts as empty: test "a" without a variant gives "default", with variant "b" it
    // gives "a/b".
    if (test.empty() || variant.empty()) return "default";
    return test + "/" + variant;
}

void UserModel::SetResources(const std::map<std::string, int>& incoming) {
    for (const auto& [id, amount] : incoming) {
        // Replacing the property instead of setting it would cut off its subscribers.
        const auto it = resources.find(id);
        if (it != resources.end())
            it->second.SetValue(amount);
        else
            resources.emplace(id, platform::IntReactiveProperty(amount));
    }
}

}  // namespace data::account
