/*
 * Fills a card's two labels and its cat from one player's data, leaving out a part that isn't
 * there. SetParts has to come before Initialize, which writes at once to the parts held then and
 * stores no data for later.
 */
#include "menus/players_search/search_player_card.h"

#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/label.h"
#include "foundation/utilities/animation/spine_skin_constructor.h"
#include "gameplay/rivals/profiles/bot_user_data.h"

namespace Lumiro {

void SearchPlayerCard::SetParts(const Parts& parts) {
    playerNicknameText = parts.playerNicknameText;
    playerLevelText = parts.playerLevelText;
    skeleton = parts.skeleton;
}

void SearchPlayerCard::Initialize(const BotUserData& botData) {
    Initialize(botData.Nickname, botData.Level, botData.Skin);
}

void SearchPlayerCard::Initialize(std::string_view nickname, int level, const CatSkinParts& look) {
    TrimTextToFit(nickname);
    if (playerLevelText) playerLevelText->SetText(std::to_string(level));
    SetupSkin(look);
}

std::string SearchPlayerCard::ShownNickname() const {
    return playerNicknameText ? playerNicknameText->Text() : std::string();
}

std::string SearchPlayerCard::ShownLevel() const {
    return playerLevelText ? playerLevelText->Text() : std::string();
}

void SearchPlayerCard::TrimTextToFit(std::string_view nickname) {
    engine::Label* label = playerNicknameText.Get();
    if (!label) return;
    // Fit measures by writing each candidate into the real label, so the label is left holding the
    // last text tried, which may be one that was too wide.
    std::string shown = Fit(nickname, settings.defaultNicknameTextWidth, [label](const std::string& text) {
        label->SetText(text);
        return label->PreferredSize().x;
    });
    // Puts the chosen text back after the trials. With a width of 270, a name measuring 300 ends
    // as its longest fitting start plus "...".
    label->SetText(shown);
}

void SearchPlayerCard::SetupSkin(const CatSkinParts& look) {
    engine::SkeletonAnimation* cat = skeleton.Get();
    if (!cat) return;
    auto names = look.PartNames();
    cat->ShowSkin(Utilites::SpineSkinConstructor::ConstructSkin(*cat, "Combined_Skin", names));
}

}  // namespace Lumiro
