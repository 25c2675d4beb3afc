#pragma once

namespace platform {

// The engine's clocks, advanced once per frame by Engine::Step; nothing reads the wall clock.
// All read 0 before the first frame.
class Clock {
  public:
    // Scaled time: sum of the scaled frame deltas.
    float time() const { return static_cast<float>(time_); }
    double timeAsDouble() const { return time_; }
    // This frame's scaled delta (delta x timeScale).
    float deltaTime() const { return deltaTime_; }
    float timeScale() const { return timeScale_; }
    // Unscaled real time since the application started, and this frame's real delta.
    float realtimeSinceStartup() const { return static_cast<float>(realTime_); }
    double realtimeAsDouble() const { return realTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Frames started so far; the first Step reads 1.
    long long frameCount() const { return frameCount_; }

    // Negative scales read as 0.
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // One frame: scaled delta = delta x timeScale, real delta as given (negative deltas count as 0).
    void Advance(float deltaSeconds, float realDeltaSeconds) {
        if (deltaSeconds < 0.0f) deltaSeconds = 0.0f;
        if (realDeltaSeconds < 0.0f) realDeltaSeconds = 0.0f;
        ++frameCount_;
        deltaTime_ = deltaSeconds * timeScale_;
        unscaledDeltaTime_ = realDeltaSeconds;
        time_ += deltaTime_;
        realTime_ += realDeltaSeconds;
    }

  private:
    double time_ = 0.0;
    double realTime_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    long long frameCount_ = 0;
};

}  // namespace platform
