#pragma once

#include "engine/scene/component.h"

namespace Lumiro::Utilites {

/// Injects its own object from the loaded scene's injection context on its first frame, for objects
/// that no container made. Nothing when no scene has a built context.
class SelfInjector final : public engine::Component {
protected:
    void OnStart() override;
};

}  // namespace Lumiro::Utilites
