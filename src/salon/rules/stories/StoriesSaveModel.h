#pragma once

#include <string>
#include <vector>

namespace salon::rules {

struct StoryModel;

// One story in the save.
struct StorySaveModel {
    StorySaveModel() = default;
    explicit StorySaveModel(const StoryModel& model);

    std::string id;
    bool played = false;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("played", played);
    }
};

// The stories member of the save document.
struct StoriesSaveModel {
    std::vector<StorySaveModel> StorySaveModels;
    int LoveInterest = 0;

    template <class V>
    void Describe(V& v) {
        v("StorySaveModels", StorySaveModels);
        v("LoveInterest", LoveInterest);
    }
};

}  // namespace salon::rules
