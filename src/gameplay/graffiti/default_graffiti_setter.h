#pragma once

namespace Corvel::Repository {
class UserRepository;
}

namespace Lumiro::Graffiti {

class GraffitiDatabase;

/// Gives a player without a graffiti the catalogue's default one.
class DefaultGraffitiSetter {
public:
    /// When the equipped graffiti is unset or empty, equips the first Default tag of the catalogue (else
    /// its first tag), which saves the record; an empty catalogue leaves it unset. A set id is kept even
    /// when the catalogue no longer holds it.
    static void SetGraffiti(Corvel::Repository::UserRepository& userRepository,
                            const GraffitiDatabase& graffitiDatabase);
};

}  // namespace Lumiro::Graffiti
