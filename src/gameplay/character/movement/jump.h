#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Lumiro::Entities {

/// The puff at the cat's feet when it jumps: one instance of an effect template, made at start at the
/// top of the scene and restarted at the feet on every jump.
class Jump final : public engine::Component {
public:
    struct Settings {
        engine::Object* ground = nullptr;  ///< The point at the feet; this object when unset.
        std::string jumpVFXTemplate;       ///< Template name; no effect when empty.
    };

    Jump() = default;
    explicit Jump(Settings settings) : settings(std::move(settings)) {}

    /// Restarts the effect at the feet: deactivated, moved, activated again.
    void OnJump();
    [[nodiscard]] engine::Object* JumpObject() const { return jumpObject.Get(); }

protected:
    void OnStart() override;

private:
    Settings settings;
    engine::Handle<engine::Object> jumpObject;
};

}  // namespace Lumiro::Entities
