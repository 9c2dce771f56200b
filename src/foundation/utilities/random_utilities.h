#pragma once

#include "engine/core/math.h"

namespace engine {
class Random;
}

namespace Lumiro::Utilites {

class RandomUtilities {
public:
    /// Red, green and blue each from [0, 1] (three draws, in that order), alpha 1.
    static engine::Color GetRandomColor(engine::Random& random);
};

}  // namespace Lumiro::Utilites
