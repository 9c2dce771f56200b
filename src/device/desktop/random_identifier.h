#pragma once

#include <string>

namespace device {

/// A new random (version 4) identifier in its 36-character form, from the system's entropy: unlike the
/// engine's seeded Random it differs in every run and on every machine, and says nothing of the machine.
std::string RandomIdentifier();

}  // namespace device
