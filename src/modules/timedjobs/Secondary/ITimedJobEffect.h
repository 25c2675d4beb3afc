#pragma once

namespace modules::timedjobs::Secondary {

// Something a job drives while it runs (a style's progress, a sound).
class ITimedJobEffect {
  public:
    virtual ~ITimedJobEffect() = default;
    // For the effects' owner: the module never merges effects.
    virtual void MergeEffect(ITimedJobEffect& effect) = 0;
    virtual void Start() = 0;
    virtual void Apply(float progress) = 0;
    virtual void Finish() = 0;
};

}  // namespace modules::timedjobs::Secondary
