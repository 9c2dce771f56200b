/*
 * Keeps one set of pointers to a character's parts and hands them out through plain getters. The
 * set arrives whole, through the constructor or SetParts, and until then every getter returns
 * nullptr. BuildCharacter adds this component before the state machine and calls SetParts after
 * it, so code that runs in between sees no parts yet.
 */
#pragma once

#include "engine/scene/component.h"

namespace Lumiro::Objects {
// Declared only, since pointers need no more; code that uses a part must include that part's own
// header.
class QuadrangleArea2DProvider;
}
namespace Lumiro::Entities {
class Death;
}

namespace Lumiro::Character {

namespace FSM {
class NetworkCharacterFSM;
}
class CharacterAnimationController;
class CharacterMovement;
class ICharacterView;
class NetworkCharacterViewFlipper;
class TouchesDetector2D;
class TransitableObject;

/// The hub of a character: the rest of the game reaches the cat's parts through it. The parts are
/// components of the character's object (or its children), set by the character's template.
class CharacterObject final : public engine::Component {
public:
    // Plain pointers that own nothing. Any of them may be null, so test a part that is optional
    // before using it.
    struct Parts {
        FSM::NetworkCharacterFSM* networkCharacterFSM = nullptr;
        CharacterMovement* characterMovement = nullptr;
        Objects::QuadrangleArea2DProvider* areaProvider = nullptr;  ///< The body's area, for room tracking.
        Entities::Death* death = nullptr;
        TouchesDetector2D* touchesDetector2D = nullptr;
        NetworkCharacterViewFlipper* characterViewFlipper = nullptr;
        TransitableObject* transitableObject = nullptr;
        CharacterAnimationController* characterViewController = nullptr;
        engine::Component* characterRecorder = nullptr;  ///< Records the run for the rivals, when there.
        // Null when the character was built without a buildView function.
        ICharacterView* characterView = nullptr;
    };

    CharacterObject() = default;
    explicit CharacterObject(Parts parts) : parts(parts) {}
    // Replaces the whole set: a field left null in value clears the part held before.
    void SetParts(Parts value) { parts = value; }
    [[nodiscard]] const Parts& GetParts() const { return parts; }

    [[nodiscard]] FSM::NetworkCharacterFSM* CharacterFSM() const { return parts.networkCharacterFSM; }
    [[nodiscard]] CharacterMovement* GetCharacterMovement() const { return parts.characterMovement; }
    [[nodiscard]] Objects::QuadrangleArea2DProvider* AreaProvider() const { return parts.areaProvider; }
    [[nodiscard]] Entities::Death* GetDeath() const { return parts.death; }
    [[nodiscard]] TouchesDetector2D* GetTouchesDetector2D() const { return parts.touchesDetector2D; }
    // Gives the same pointer as GetTouchesDetector2D.
    [[nodiscard]] TouchesDetector2D* TouchesDetector() const { return parts.touchesDetector2D; }
    [[nodiscard]] NetworkCharacterViewFlipper* CharacterMovementViewFlipper() const {
        return parts.characterViewFlipper;
    }
    [[nodiscard]] TransitableObject* GetTransitableObject() const { return parts.transitableObject; }
    [[nodiscard]] CharacterAnimationController* CharacterCharacterAnimationController() const {
        return parts.characterViewController;
    }
    [[nodiscard]] engine::Component* CharacterRecorder() const { return parts.characterRecorder; }
    [[nodiscard]] ICharacterView* CharacterView() const { return parts.characterView; }

private:
    Parts parts;
};

}  // namespace Lumiro::Character
