#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device/video.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"

namespace engine {
class CanvasGroup;
class Label;
class RawImage;
}  // namespace engine

namespace Korrin::VantorelExternals::CrossPromo {

class OfferWindowAnimation;

/// A video file played into its object's picture on real time, looping; the picture stays empty without a
/// decoder or a file.
class VideoSurface final : public engine::Component {
public:
    explicit VideoSurface(device::Videos& videos) : videos(videos) {}
    ~VideoSurface() override;
    void Play(const std::filesystem::path& file);
    void Stop();
    [[nodiscard]] bool Playing() const { return video != nullptr; }

protected:
    void OnUpdate() override;

private:
    device::Videos& videos;
    std::unique_ptr<device::Video> video;
    engine::TextureRef texture;
    double started = 0.0;
    std::uint64_t shown = 0;
};

/// What tells two offer windows apart.
struct OfferWindowLook {
    std::string name = "OfferWindow";
    engine::Color panel = engine::Color::Hex(0x6c4fd6ff);
    std::string playText = "PLAY NOW";
    bool video = true;                ///< A video in the body; else `art` there.
    std::filesystem::path art;        ///< A picture for the body when there is no video.
    std::filesystem::path artFolder;  ///< Holds gem.png and burst.png.
    float showDelay = 0.5f;           ///< Real seconds from Show to the first tween.
    bool closeDuringFadeIn = true;    ///< The close button shows while the window fades in.
    int sortingOrder = 850;           ///< Over the banner (800), under a full-screen ad (1000).
};

/// A full-screen offer over the game: while it is open the game's time and sound stand still. It has a
/// header (logo and title), a body (video or picture, description, reward), a play button and a close
/// button that comes back `closeAfter` real seconds after the window has appeared. After a reward it
/// plays a short sequence and closes. The cross-promotion window and the community-server window are
/// two of these; their own components wire the events and the texts.
class OfferWindow final : public engine::Component {
public:
    explicit OfferWindow(OfferWindowLook look) : look(std::move(look)) {}

    /// Builds the window under `parent` (inactive until shown); `videos` must outlive it.
    static OfferWindow& Build(engine::Object& parent, const OfferWindowLook& look, device::Videos& videos);

    /// Opens after `delay` real seconds (the game goes on meanwhile). `closeAfter` is the close button's
    /// delay; `reward` the amount shown through `rewardTextFormat`.
    void Show(float delay, float closeAfter, int reward);
    /// Closes at once: time scale 1 and volume 1 again.
    void Hide();
    /// The reward sequence: 1 s, the effect, the reward line folds away, 1 s, Hide (real time).
    void PlayReward();
    void ShowCloseButton();
    [[nodiscard]] bool IsOpen() const { return open; }

    std::string rewardTextFormat = "+{0}";
    std::function<void()> onPlayNow;  ///< After the buttons hid themselves.

    OfferWindowAnimation* windowAnimation = nullptr;
    engine::CanvasGroup* content = nullptr;
    engine::CanvasGroup* background = nullptr;
    engine::Handle<engine::Object> playNowButton, closeButton, rewardIconHolder, getRewardEffect;
    engine::Label* titleText = nullptr;
    engine::Label* descriptionText = nullptr;
    engine::Label* rewardText = nullptr;
    engine::RawImage* logo = nullptr;
    engine::RawImage* icon = nullptr;
    VideoSurface* videoPlayer = nullptr;
    engine::RoutineHandle showCloseButtonRoutine;

    /// Shows a picture file in `image` (hidden when it cannot be read).
    static void SetPicture(engine::RawImage& image, const std::filesystem::path& file);

private:
    /// The window's own art (the bursts, the picture, the gem), read when the window first opens: a
    /// window that never opens costs no texture memory, and a file used twice is read once.
    void AddArt(engine::RawImage& image, std::filesystem::path file);
    void LoadArt();

    engine::Task<> ShowRoutine(float delay, int reward);
    engine::Task<> CloseButtonRoutine();
    engine::Task<> RewardRoutine();

    OfferWindowLook look;
    std::vector<std::pair<engine::Handle<engine::Object>, std::filesystem::path>> art;
    float closeAfter = 0.f;
    bool open = false;
};

}  // namespace Korrin::VantorelExternals::CrossPromo
