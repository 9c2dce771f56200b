#pragma once

#include <filesystem>

#include "engine/scene/component.h"

namespace device {
class Videos;
}

namespace Korrin::VantorelExternals::CrossPromo {
class OfferWindow;
}

namespace Korrin::VantorelExternals::Discord {

/// The community-server offer's window: the offer window with the community art, the reward and a
/// join button. It answers DiscordEvents only: show after the record's delay or at once, and the reward
/// sequence when the player is back after joining.
class DiscordUI final : public engine::Component {
public:
    explicit DiscordUI(CrossPromo::OfferWindow& window) : window(window) {}

    /// Makes the window under `parent`; `artFolder` holds community.png, gem.png and burst.png.
    static DiscordUI& Build(engine::Object& parent, const std::filesystem::path& artFolder,
                            device::Videos& videos);

    void Show(float delay);
    void Hide();
    [[nodiscard]] CrossPromo::OfferWindow& Window() const { return window; }

protected:
    void OnCreate() override;

private:
    CrossPromo::OfferWindow& window;
};

}  // namespace Korrin::VantorelExternals::Discord
