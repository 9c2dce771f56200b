#pragma once

#include <vector>

#include "engine/inject/injectable.h"
#include "menus/popups/menu_popup.h"

namespace engine {
class TextField;
}
namespace Corvel::Repository {
class UserRepository;
}
namespace Lumiro::UI {
class TooltipHint;
}

namespace Lumiro {

/// Asks once for a nickname: it opens itself on a menu entry after the main-menu tutorial and after
/// the rating prompt has been shown, until a nickname has been chosen ("PlayerChooseNickname").
/// Closing it without a name brings it back on the next entry.
class ChooseNicknamePopup final : public MenuPopup, public engine::Injectable {
public:
    struct Parts {
        engine::TextField* nicknameField = nullptr;
        UI::TooltipHint* tooltipHint = nullptr;
        engine::Button* nicknameChangeButton = nullptr;
    };

    void SetParts(const Parts& parts) { this->parts = parts; }
    void Inject(engine::Resolver& resolver) override;
    void SetUserRepository(Corvel::Repository::UserRepository* repository) { userRepository = repository; }

    /// Binds the buttons (once), then shows the popup when it is due.
    void Initialize();
    /// The tutorial is complete, the rating prompt was shown and no nickname was chosen yet.
    [[nodiscard]] static bool IsDue(engine::Engine& engine);
    /// An empty field is refused with a tooltip; else the name is taken and the popup hides.
    void ChangNickname();

private:
    Parts parts;
    Corvel::Repository::UserRepository* userRepository = nullptr;
    bool bound = false;
    std::vector<engine::ScopedConnection> connections;
};

}  // namespace Lumiro
