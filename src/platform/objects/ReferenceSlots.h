#pragma once

#include <memory>
#include <string>

#include "platform/objects/FieldKinds.h"
#include "platform/objects/GameObject.h"

namespace platform {

// One described reference of a component, with its target type erased: what a check over every registered
// component needs to point a reference somewhere and read it back.
class ReferenceSlot {
  public:
    virtual ~ReferenceSlot() = default;
    // Whether `target` fits the reference (an object, or a component of the referenced type).
    virtual bool Accepts(const std::shared_ptr<Object>& target) const = 0;
    virtual void Set(const std::shared_ptr<Object>& target) = 0;
    // What the reference reads as, for the duration of a call.
    virtual const Object* Target() const = 0;
};

// Receives the slots of a walk; `key` names the member (with the index for list entries).
class ReferenceSlotSink {
  public:
    virtual ~ReferenceSlotSink() = default;
    virtual void OnSlot(const std::string& key, ReferenceSlot& slot) = 0;
};

// Walks a field description and hands every reference to the sink. An empty list gets one entry first, so
// that lists are covered as well.
class ReferenceSlotVisitor {
  public:
    explicit ReferenceSlotVisitor(ReferenceSlotSink& sink) : sink_(sink) {}

    template <typename T>
    void operator()(const char* key, T& member) {
        Visit(key, member);
    }
    template <typename F, typename... M>
    void Custom(const char* key, F&& read, M&... members) {
        (void)key;
        (void)read;
        (Visit(key, members), ...);
    }

    // References set at run time are not authored: no slot.
    template <typename... M>
    void Internal(M&... members) {
        ((void)members, ...);
    }

  private:
    template <typename T>
    class Slot final : public ReferenceSlot {
      public:
        explicit Slot(Ref<T>& ref) : ref_(ref) {}
        bool Accepts(const std::shared_ptr<Object>& target) const override {
            return std::dynamic_pointer_cast<T>(target) != nullptr;
        }
        void Set(const std::shared_ptr<Object>& target) override {
            ref_ = std::dynamic_pointer_cast<T>(target);
        }
        const Object* Target() const override { return detail::ObjectOf(ref_.Get()); }

      private:
        Ref<T>& ref_;
    };

    template <typename T>
    void Visit(const std::string& key, T& value) {
        if constexpr (kIsRef<T>) {
            Slot slot(value);
            sink_.OnSlot(key, slot);
        } else if constexpr (kIsVector<T>) {
            if constexpr (std::is_default_constructible_v<typename T::value_type>) {
                if (value.empty()) value.emplace_back();
            }
            for (std::size_t i = 0; i < value.size(); ++i)
                Visit(key + "[" + std::to_string(i) + "]", value[i]);
        } else if constexpr (kIsOptional<T>) {
            if (value) Visit(key, *value);
        } else if constexpr (kIsPair<T>) {
            Visit(key, value.first);
            Visit(key, value.second);
        } else if constexpr (DescribedWith<T, ReferenceSlotVisitor>) {
            ReferenceSlotVisitor nested(sink_);
            nested.prefix_ = key + ".";
            value.Describe(nested);
        }
    }
    template <typename T>
    void Visit(const char* key, T& value) {
        Visit(prefix_ + key, value);
    }

    ReferenceSlotSink& sink_;
    std::string prefix_;
};

}  // namespace platform
