#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/rivals/profiles/cat_skin_parts.h"

namespace engine {
class Label;
class SkeletonAnimation;
}  // namespace engine
namespace Lumiro {
struct BotUserData;
}

namespace Lumiro {

/// One participant of the players search: the cat in its look, the nickname (cut with "..." when
/// wider than the card allows) and the player level.
class SearchPlayerCard final : public engine::Component {
public:
    struct Settings {
        float defaultNicknameTextWidth = 270.f;  ///< Canvas units the nickname may take.
    };
    struct Parts {
        engine::Label* playerNicknameText = nullptr;
        engine::Label* playerLevelText = nullptr;
        engine::SkeletonAnimation* skeleton = nullptr;
    };

    SearchPlayerCard() = default;
    explicit SearchPlayerCard(Settings settings) : settings(settings) {}

    void SetParts(const Parts& parts);
    void Initialize(const BotUserData& botData);
    void Initialize(std::string_view nickname, int level, const CatSkinParts& look);

    [[nodiscard]] std::string ShownNickname() const;
    [[nodiscard]] std::string ShownLevel() const;

    /// The longest start of `nickname` (whole code points) that with "..." measures at most
    /// `maxWidth` by `measure`; the whole nickname when it fits; "..." alone when nothing does.
    template <class Measure>
    static std::string Fit(std::string_view nickname, float maxWidth, Measure&& measure);

private:
    void TrimTextToFit(std::string_view nickname);
    void SetupSkin(const CatSkinParts& look);

    Settings settings;
    engine::Handle<engine::Label> playerNicknameText, playerLevelText;
    engine::Handle<engine::SkeletonAnimation> skeleton;
};

}  // namespace Lumiro

#include "engine/text/utf8.h"

namespace Lumiro {

template <class Measure>
std::string SearchPlayerCard::Fit(std::string_view nickname, float maxWidth, Measure&& measure) {
    std::string whole(nickname);
    if (measure(whole) <= maxWidth) return whole;
    std::u32string points = engine::DecodeUtf8(nickname);
    size_t low = 0, high = points.size(), best = 0;
    while (low <= high) {
        size_t mid = (low + high) / 2;
        std::string candidate = engine::EncodeUtf8(std::u32string_view(points).substr(0, mid)) + "...";
        if (measure(candidate) <= maxWidth) {
            best = mid;
            low = mid + 1;
        } else {
            if (mid == 0) break;
            high = mid - 1;
        }
    }
    return engine::EncodeUtf8(std::u32string_view(points).substr(0, best)) + "...";
}

}  // namespace Lumiro
