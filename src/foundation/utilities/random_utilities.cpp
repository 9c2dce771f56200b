/*
 * Builds an opaque random colour; the draws go through named locals, which pins their order to
 * red, green, blue.
 */
#include "foundation/utilities/random_utilities.h"

#include "engine/core/random.h"

namespace Lumiro::Utilites {

engine::Color RandomUtilities::GetRandomColor(engine::Random& random) {
    float r = random.Value();
    float g = random.Value();
    float b = random.Value();
    return {r, g, b, 1.f};
}

}  // namespace Lumiro::Utilites
