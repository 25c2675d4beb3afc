#pragma once

namespace platform {

// A background operation that reports progress over several frames (a scene load). Routines can
// `co_await` a `std::shared_ptr<AsyncOperation>`; they resume in the first routine pass after it is done.
class AsyncOperation {
  public:
    virtual ~AsyncOperation() = default;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // True when the operation ended without doing its work (unknown scene); isDone is then true as well.
    bool failed() const { return failed_; }

    // Producer side.
    void SetProgress(float progress) { progress_ = progress; }
    void Finish() {
        progress_ = 1.0f;
        done_ = true;
    }
    void Fail() {
        failed_ = true;
        done_ = true;
    }

  private:
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace platform
