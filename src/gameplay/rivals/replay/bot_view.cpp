/*
 * Turns visual states into animations and skins on a rival's figure. The nickname and skin are
 * stored first, InitializeView checks the figure and shows them, and SetState then switches
 * animation and skin as the replay moves on.
 */
#include "gameplay/rivals/replay/bot_view.h"

#include <algorithm>

#include <fmt/format.h>

#include <stdexcept>

#include "engine/scene/object.h"
#include "gameplay/rivals/replay/rival_figure.h"

namespace Lumiro::Bots {

using Character::ViewState;

void BotView::OnCreate() {
    if (!figure) figure = GetObject().GetInChildren<IRivalFigure>(true);
}

const Character::AnimationInfo& BotView::InfoOf(ViewState state) const {
    return Character::AnimationOf(settings, state);
}

// Call it after the nickname and skin are set, since it is what puts the stored skin on the
// figure. Checking every state up front makes a missing animation fail here and not in the middle
// of a race.
void BotView::InitializeView() {
    if (!figure) figure = GetObject().GetInChildren<IRivalFigure>(true);
    if (!figure) throw std::logic_error(fmt::format("{} has no figure to show the rival", DebugName()));
    for (int s = 0; s < Character::ViewStateCount; ++s) {
        const auto& info = InfoOf(static_cast<ViewState>(s));
        if (!figure->HasAnimation(info.AnimationName))
            throw std::invalid_argument(fmt::format("info: There is no animation with name: {} in object: {}",
                                                    info.AnimationName, GetObject().Name()));
    }
    figure->SetOpacity(settings.opacity);
    figure->SetNickname(nickname);
    // Through the death skin and back, so that the rival's own look is what the skeleton shows.
    UpdateSkin(true);
    // UpdateSkin ignores a request for the skin it already believes is on, and isDeathSkin starts
    // as false, so this call alone would show nothing on a new view.
    UpdateSkin(false);
}

void BotView::SetNickname(std::string value) {
    nickname = std::move(value);
    // Without a figure the name is only kept, and InitializeView passes it on later.
    if (figure) figure->SetNickname(nickname);
}

bool BotView::HasAnimation(std::string_view name) const {
    return figure && figure->HasAnimation(name);
}

void BotView::UpdateSkin(bool deathSkin) {
    // With no figure the flag is left alone too, so it does not claim a skin that was never shown.
    if (deathSkin == isDeathSkin || !figure) return;
    isDeathSkin = deathSkin;
    if (deathSkin) {
        figure->ShowSkin("death-skin", settings.deathSkinParts);
    } else {
        auto parts = generatedSkin.PartNames();
        // A rival whose profile names no look wears the default one.
        if (std::all_of(parts.begin(), parts.end(), [](const std::string& part) { return part.empty(); }))
            figure->ShowSkin("default-skin", settings.defaultSkinParts);
        else
            figure->ShowSkin("Combined_Skin", parts);
    }
}

void BotView::SetState(ViewState state) {
    if (!figure) return;
    const auto& info = InfoOf(state);
    // An empty currentTrack means nothing has been played through here yet, so the first state is
    // played even if the figure already reports that animation.
    if (!currentTrack.empty() && figure->CurrentAnimation() == info.AnimationName) return;
    UpdateSkin(info.DeathSkin);
    currentState = state;
    figure->PlayAnimation(info.AnimationName, info.Loop, info.PlaytimeMultiplayer);
    currentTrack = info.AnimationName;
}

}  // namespace Lumiro::Bots
