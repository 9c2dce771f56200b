#pragma once

#include <functional>

namespace Brindle {

/// Answers whether the publisher kit has finished its own start-up. The boot polls it once a frame
/// before the first scene loads. The kit lives above the foundation, so app/ hands this in (reading the
/// kit manager's flag); an empty function counts as ready.
using PublisherReadiness = std::function<bool()>;

}  // namespace Brindle
