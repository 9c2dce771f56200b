#pragma once

#include "engine/scene/component.h"

namespace Lumiro {

/// Takes its object with it when it is destroyed on its own.
class DestroyOnDestroy final : public engine::Component {
protected:
    void OnDestroy() override;
};

}  // namespace Lumiro
