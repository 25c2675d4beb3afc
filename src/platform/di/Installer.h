#pragma once

namespace platform {

class DiContainer;

// One feature's bindings. Installers run in the order they are given to DiContainer::Install; an
// installer only binds (nothing is resolvable for certain until the container is finalised).
class Installer {
  public:
    virtual ~Installer() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

}  // namespace platform
