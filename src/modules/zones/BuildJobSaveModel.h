/*
 * Carries a build job's state between Save and Load; Describe hands each field to a visitor by
 * name.
 */
#pragma once

namespace modules::zones {

struct BuildJobSaveModel {
    float duration = 0;
    float timeElapsed = 0;
    int speedLevel = 0;

    template <class V>
    void Describe(V& v) {
        v("duration", duration);
        v("timeElapsed", timeElapsed);
        v("speedLevel", speedLevel);
    }
};

}  // namespace modules::zones
