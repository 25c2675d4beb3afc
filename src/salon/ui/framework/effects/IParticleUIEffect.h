#pragma once

namespace salon::ui::framework {

// A decoration of a screen driven by its owner: played when the screen shows, stopped when it hides and
// ticked every frame in between.
class IParticleUIEffect {
  public:
    virtual ~IParticleUIEffect() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Tick(float deltaTime) = 0;
};

}  // namespace salon::ui::framework
