#pragma once

#include <map>
#include <string>
#include <vector>

namespace modules::tutorials {

// The tutorials' progress as the save stores it.
struct TutorialsPersistentData {
    std::map<std::string, int> tutorialsSteps;    // last completed step of each tutorial in progress
    std::vector<std::string> completedTutorials;  // in completion order

    template <class V>
    void Describe(V& v) {
        v("tutorialsSteps", tutorialsSteps);
        v("completedTutorials", completedTutorials);
    }
};

}  // namespace modules::tutorials
