#pragma once

#include <string>
#include <utility>
#include <vector>

namespace modules::managers {

// The hired managers as the save stores them, in hiring order.
struct ManagerServicePersistentModel {
    ManagerServicePersistentModel() = default;
    explicit ManagerServicePersistentModel(std::vector<std::string> hired)
        : unlockedManagers(std::move(hired)) {}

    std::vector<std::string> unlockedManagers;

    template <class V>
    void Describe(V& v) {
        v("unlockedManagers", unlockedManagers);
    }
};

}  // namespace modules::managers
