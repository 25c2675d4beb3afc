#pragma once

#include <exception>

#include "platform/objects/Ref.h"
#include "platform/routines/AsyncOperation.h"

namespace core::assets {

// An asynchronous load that routines can await: done with the loaded object, with none (nothing found), or
// failed with the error raised inside.
template <class T>
class LoadOperation : public platform::AsyncOperation {
  public:
    [[nodiscard]] const platform::Ref<T>& result() const { return result_; }
    [[nodiscard]] const std::exception_ptr& error() const { return error_; }

    void Complete(platform::Ref<T> result) {
        result_ = std::move(result);
        Finish();
    }
    void CompleteWithError(std::exception_ptr error) {
        error_ = std::move(error);
        Fail();
    }

  private:
    platform::Ref<T> result_;
    std::exception_ptr error_;
};

}  // namespace core::assets
