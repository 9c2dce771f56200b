#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace Lumiro::UI {

/// One result row of the podium: the finisher's nickname and time, on a row whose colours mark the
/// player's own.
class FinisherPanel final : public engine::Component {
public:
    struct Parts {
        engine::Handle<engine::Label> finisherNickname;
        engine::Handle<engine::Label> finisherScore;
        engine::Handle<engine::UiImage> panelImage;
        engine::Handle<engine::UiImage> placePanelImage;  ///< The place badge; may be empty.
    };

    FinisherPanel() = default;
    explicit FinisherPanel(Parts parts) : parts(std::move(parts)) {}

    [[nodiscard]] engine::Label* FinisherNickname() const { return parts.finisherNickname.Get(); }
    [[nodiscard]] engine::Label* FinisherScore() const { return parts.finisherScore.Get(); }
    [[nodiscard]] engine::UiImage* PanelImage() const { return parts.panelImage.Get(); }
    [[nodiscard]] engine::UiImage* PlacePanelImage() const { return parts.placePanelImage.Get(); }

    /// The player's colours: a light cyan row and a deeper cyan place badge.
    void SetPlayerPanelColor();

private:
    Parts parts;
};

}  // namespace Lumiro::UI
