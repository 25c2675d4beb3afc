/*
 * Plain record of a job's times and speed factor; Describe hands a visitor each field with its
 * name.
 */
#pragma once

namespace modules::timedjobs {

struct TimedJobSaveModel {
    float duration = 0;
    float timeElapsed = 0;
    float speedFactor = 0;

    template <class V>
    void Describe(V& v) {
        v("duration", duration);
        v("timeElapsed", timeElapsed);
        v("speedFactor", speedFactor);
    }
};

}  // namespace modules::timedjobs
