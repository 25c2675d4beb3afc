#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/Ref.h"
#include "platform/values/Quaternion.h"
#include "platform/values/Vector.h"

namespace platform {
class GameObject;
}

namespace core::fsm {

class IFsmController;

// How game code drives a state machine (a wrapper over the runtime machine on the same scene object).
// Machines nest: ticks and events always travel down to the first enabled child at each level, so the
// deepest enabled machine runs and its ancestors are frozen.
class IFsm {
  public:
    virtual ~IFsm() = default;

    // Name of the wrapper's scene object.
    [[nodiscard]] virtual std::string Name() const = 0;
    // Name of the first enabled child, or "Main" when no child is enabled.
    [[nodiscard]] virtual std::string FsmEnabled() const = 0;
    // The nearest wrapper above this one (none at the root); valid for the duration of the call.
    [[nodiscard]] virtual IFsm* Parent() const = 0;
    // Whether this wrapper's own runtime machine component is enabled.
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // Steps the deepest enabled machine once; the delta is not used.
    virtual void Tick(float deltaTime) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void SetReferences(const std::shared_ptr<IFsmController>& controller) = 0;
    virtual void SendEvent(std::string_view eventName) = 0;
    // On this machine and on every child.
    virtual void SetGlobalFloat(std::string_view name, float value) = 0;
    virtual void SetGlobalInt(std::string_view name, int value) = 0;
    virtual void SetGlobalString(std::string_view name, std::string_view value) = 0;
    virtual void SetGlobalBool(std::string_view name, bool value) = 0;
    // On this machine only.
    virtual void SetFloat(std::string_view name, float value) = 0;
    virtual void SetInt(std::string_view name, int value) = 0;
    virtual void SetString(std::string_view name, std::string_view value) = 0;
    virtual void SetBool(std::string_view name, bool value) = 0;
    virtual void SetVector3(std::string_view name, platform::Vector3 value) = 0;
    virtual void SetQuaternion(std::string_view name, platform::Quaternion value) = 0;
    virtual void SetSceneObject(std::string_view name, const platform::Ref<platform::GameObject>& value) = 0;
    [[nodiscard]] virtual float GetFloat(std::string_view name) const = 0;
    [[nodiscard]] virtual int GetInt(std::string_view name) const = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view name) const = 0;
    [[nodiscard]] virtual bool GetBool(std::string_view name) const = 0;
};

}  // namespace core::fsm
