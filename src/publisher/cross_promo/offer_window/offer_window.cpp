/*
 * Builds and runs a full-screen offer window, with a video surface for its body. Build lays out
 * the whole tree once and leaves it hidden; Show then waits, loads the art, freezes the game's
 * time and sound, and hands the fades and slides to OfferWindowAnimation. When the fade-in
 * completes, the close button's countdown begins. Closing by the button or after the reward
 * sequence ends in Hide, which gives time and sound back. Because the time scale is 0 while the
 * window is open, the waits here count real seconds.
 */
#include "publisher/cross_promo/offer_window/offer_window.h"

#include <cmath>
#include <map>
#include <memory>

#include "device/video.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "publisher/cross_promo/offer_window/offer_window_animation.h"

namespace Korrin::VantorelExternals::CrossPromo {

using engine::Anchor;
using engine::Color;

namespace {

constexpr Color Outline = Color::Hex(0x2b1d3aff);
constexpr Color Gold = Color::Hex(0xffc93cff);

// Does nothing when the object no longer exists or was never set, so callers need no check of
// their own.
void SetActive(engine::Handle<engine::Object>& h, bool on) {
    if (engine::Object* o = h.Get()) o->SetActive(on);
}

engine::RawImage& Picture(engine::UiElement& parent, std::string_view name, float w, float h) {
    auto& e = parent.Empty(name).Size(w, h);
    return e.GetObject().Add<engine::RawImage>();
}

}  // namespace

// --- video
// ---------------------------------------------------------------------------------------------------

VideoSurface::~VideoSurface() = default;

// Replaces a video that is already playing. Resetting the start time and the serial makes the new
// file begin at its first picture; a file that cannot be opened leaves the surface idle after a
// warning.
void VideoSurface::Play(const std::filesystem::path& file) {
    std::string error;
    video = videos.Open(file, &error);
    started = GetTime().unscaledTime;
    shown = 0;
    if (!video) engine::Log::Warning("[CrossPromo] the video {} does not play: {}", file.string(), error);
}

// Only the video is released. The texture is kept, so a later Play can draw into it again.
void VideoSurface::Stop() {
    video.reset();
}

// Picks the picture from the elapsed real time instead of counting frames, so a slow frame skips
// pictures and does not slow the video down.
void VideoSurface::OnUpdate() {
    auto* image = GetObject().Get<engine::RawImage>();
    if (!video || !image) return;
    double t = GetTime().unscaledTime - started;
    const double duration = video->Duration();
    // Loops by wrapping the time: 30.5 s into a 12 s video gives 6.5 s. An unknown duration (0 or
    // less) leaves the time unwrapped.
    if (duration > 0.0) t = std::fmod(t, duration);
    int w = 0, h = 0;
    std::uint64_t serial = 0;
    const std::uint8_t* pixels = video->PictureAt(t, w, h, serial);
    // The serial names the picture, so one that is already in the texture is not uploaded again
    // when the game draws faster than the video. Serial 0 counts as already shown, since that is
    // the value Play resets to.
    if (!pixels || serial == shown) return;
    shown = serial;
    // Created with the first picture, because the size is not known earlier, and reused from then
    // on.
    if (!texture)
        texture = GetEngine().GetRenderer().Art().CreateTexture("offer video", w, h, {.mipmaps = false});
    texture->Update(pixels, w, h);
    image->SetTexture(texture);
    // Build gives the image alpha 0, so nothing shows in the frame until a real picture has
    // arrived.
    image->SetAlpha(1.f);
}

// --- the window
// ------------------------------------------------------------------------------------------------

namespace {

/// The texture of a picture file, or null (with a warning) when it cannot be read.
std::shared_ptr<engine::Texture> ReadPicture(engine::Engine& engine, const std::filesystem::path& file) {
    std::string error;
    engine::Image picture = engine::LoadImageFile(file.string(), &error);
    // A width of 0 or less is the sign of a failed read; the warning falls back to the path when
    // the loader gave no reason.
    if (picture.width <= 0) {
        engine::Log::Warning("Failed to load image: {}", error.empty() ? file.string() : error);
        return nullptr;
    }
    auto texture =
        engine.GetRenderer().Art().CreateTexture(file.filename().string(), picture.width, picture.height);
    texture->Update(picture);
    return texture;
}

}  // namespace

// Reads the file at once, unlike AddArt, which only notes it. A later call with a readable file
// shows the object again.
void OfferWindow::SetPicture(engine::RawImage& image, const std::filesystem::path& file) {
    auto texture = ReadPicture(image.GetEngine(), file);
    image.GetObject().SetActive(texture != nullptr);
    image.SetTexture(std::move(texture));
}

// Keeps a handle, not a reference, so an object destroyed before the window opens is skipped by
// LoadArt.
void OfferWindow::AddArt(engine::RawImage& image, std::filesystem::path file) {
    art.emplace_back(image.GetObject().GetHandle(), std::move(file));
}

void OfferWindow::LoadArt() {
    std::map<std::filesystem::path, std::shared_ptr<engine::Texture>> read;
    for (auto& [object, file] : art) {
        engine::RawImage* image = object ? object->Get<engine::RawImage>() : nullptr;
        if (!image) continue;
        // Failures are kept as null too, so a missing file is tried and warned about once. With a
        // video body the list holds burst.png twice and gem.png once: three entries, two reads.
        auto [at, added] = read.try_emplace(file);
        if (added) at->second = ReadPicture(GetEngine(), file);
        // A picture that was read leaves its object as it is (the window shows and hides the reward
        // effect itself); one that cannot be read hides it.
        if (at->second)
            image->SetTexture(at->second);
        else
            object->SetActive(false);
    }
    // An empty list makes LoadArt do nothing on later openings; the images hold their textures by
    // then.
    art.clear();
}

// Returns a window whose texts, logo and icon are still empty; the caller fills them through the
// public pointers. Those pointers are plain, so they are good only while the tree stands.
OfferWindow& OfferWindow::Build(engine::Object& parent, const OfferWindowLook& look, device::Videos& videos) {
    engine::UiBuilder ui(parent.GetScene());
    engine::Object& root = parent.CreateChild(look.name);
    root.Add<engine::RectTransform>();
    root.Add<engine::Canvas>(engine::CanvasSettings{.sortingOrder = look.sortingOrder});
    auto& w = root.Add<OfferWindow>(look);
    auto& anim = root.Add<OfferWindowAnimation>(OfferWindowAnimation::Settings{.showDelay = look.showDelay});
    w.windowAnimation = &anim;
    auto& canvas = ui.Wrap(root);

    // Stretched over the whole canvas and a raycast target, so presses beside the panel land here
    // and not on the game's own controls.
    auto& backdrop = canvas.Image("Background").Stretch().Color(Color::Black.WithAlpha(0.7f)).Raycast(true);
    w.background = &backdrop.GetObject().Add<engine::CanvasGroup>(0.f);
    auto& contentElement = canvas.Empty("Content").Stretch();
    // The backdrop and the content are sibling groups that start at alpha 0, so each can fade by
    // itself.
    w.content = &contentElement.GetObject().Add<engine::CanvasGroup>(0.f);
    anim.background = w.background;
    anim.content = w.content;

    auto& shadow = contentElement.Image("PanelShadow", "ui/builtin/shadow")
                       .Anchor(Anchor::Center)
                       .Size(1340, 900)
                       .Position(0, -20)
                       .Sprite("ui/builtin/shadow")
                       .Color(Color::White.WithAlpha(0.7f));
    (void)shadow;
    auto& panel = contentElement.Panel("Panel").Anchor(Anchor::Center).Size(1240, 820).Color(look.panel);
    anim.panel = panel.GetObject().GetHandle();

    // Header: the burst behind the logo turns slowly.
    auto& header = panel.Empty("Header").Anchor(Anchor::Top).Size(1200, 190).Position(0, -20);
    anim.header = header.GetObject().GetHandle();
    engine::RawImage& burst = Picture(header, "Burst", 420, 420);
    w.AddArt(burst, look.artFolder / "burst.png");
    burst.SetAlpha(0.55f);
    burst.GetObject().Add<Rotator>();
    w.logo = &Picture(header, "Logo", 576, 128);
    w.logo->GetObject().Get<engine::RectTransform>()->SetAnchoredPosition({0.f, 20.f});
    auto& title = header.Label("", "Title")
                      .Anchor(Anchor::Bottom)
                      .Size(1100, 70)
                      .Position(0, -10)
                      .FontSize(54)
                      .Outline(Outline, 6.f);
    w.titleText = &title.Get<engine::Label>();

    // Body: the video (or the picture), the description and the reward line.
    auto& frame =
        panel.Panel("VideoFrame").Anchor(Anchor::Center).Size(700, 400).Position(-190, -25).Color(Outline);
    // The 672 by 378 picture is 16:9 and leaves a border of 14 at the sides and 11 above and below
    // in the 700 by 400 frame. The frame spans -540 to 160 across the panel and the side column
    // 180 to 600, which leaves a gap of 20.
    if (look.video) {
        engine::RawImage& screen = Picture(frame, "Video", 672, 378);
        screen.SetAlpha(0.f);
        w.videoPlayer = &screen.GetObject().Add<VideoSurface>(videos);
    } else {
        engine::RawImage& art = Picture(frame, "Art", 672, 378);
        w.AddArt(art, look.art);
    }
    auto& side = panel.Empty("Side").Anchor(Anchor::Center).Size(420, 400).Position(390, -25);
    w.icon = &Picture(side, "Icon", 150, 150);
    w.icon->GetObject().Get<engine::RectTransform>()->SetAnchoredPosition({0.f, 120.f});
    auto& description = side.Label("", "Description")
                            .Size(400, 140)
                            .Position(0, -10)
                            .FontSize(32)
                            .Wrap(true)
                            .Outline(Outline, 4.f);
    w.descriptionText = &description.Get<engine::Label>();
    auto& reward = side.Empty("Reward").Size(360, 100).Position(0, -150);
    anim.rewardHolder = &reward.GetObject().Add<engine::CanvasGroup>(1.f);
    auto& rewardLabel = reward.Label("", "RewardText")
                            .Size(220, 100)
                            .Position(-50, 0)
                            .FontSize(64)
                            .TextColor(Gold)
                            .Outline(Outline, 7.f);
    w.rewardText = &rewardLabel.Get<engine::Label>();
    engine::RawImage& effect = Picture(reward, "RewardEffect", 300, 300);
    w.AddArt(effect, look.artFolder / "burst.png");
    effect.GetObject().Get<engine::RectTransform>()->SetAnchoredPosition({110.f, 0.f});
    // The range from which the rotator draws the seconds for a turn.
    effect.GetObject().Add<Rotator>().time = {1.5f, 2.f};
    w.getRewardEffect = effect.GetObject().GetHandle();
    engine::RawImage& gem = Picture(reward, "Gem", 90, 90);
    w.AddArt(gem, look.artFolder / "gem.png");
    gem.GetObject().Get<engine::RectTransform>()->SetAnchoredPosition({110.f, 0.f});
    w.rewardIconHolder = gem.GetObject().GetHandle();
    // The order is the order of appearance: AnimateItems delays each item by its index.
    anim.bodyItems = {frame.GetObject().GetHandle(), w.icon->GetObject().GetHandle(),
                      description.GetObject().GetHandle(), reward.GetObject().GetHandle()};

    // Bottom: the play button pulses.
    auto& bottom = panel.Empty("Bottom").Anchor(Anchor::Bottom).Size(1200, 160).Position(0, 30);
    anim.bottom = bottom.GetObject().GetHandle();
    auto& play = bottom.Button("PlayNowButton", look.playText).Size(520, 130).FontSize(60);
    // Both buttons go before the callback runs, so a second press cannot start the offer twice.
    // ShowRoutine brings the play button back at the next opening.
    play.OnClick([&w] {
        SetActive(w.playNowButton, false);
        SetActive(w.closeButton, false);
        if (w.onPlayNow) w.onPlayNow();
    });
    play.GetObject().Add<UpDownScaler>();
    w.playNowButton = play.GetObject().GetHandle();

    auto& close = panel.Button("CloseButton", "X")
                      .Anchor(Anchor::TopRight)
                      .Size(110, 110)
                      .Position(30, 30)
                      .FontSize(54);
    close.OnClick([&w] { w.Hide(); });
    w.closeButton = close.GetObject().GetHandle();

    // Only the two groups are switched off. The root stays active, as it carries the component
    // whose routines open the window.
    backdrop.GetObject().SetActive(false);
    contentElement.GetObject().SetActive(false);
    return w;
}

// The close delay is stored because it is needed only later, when CloseButtonRoutine runs after
// the fade-in.
void OfferWindow::Show(float delay, float closeDelay, int reward) {
    closeAfter = closeDelay;
    StartRoutine(ShowRoutine(delay, reward), "offer window show");
}

engine::Task<> OfferWindow::ShowRoutine(float delay, int reward) {
    std::string text = rewardTextFormat;
    // Replaces the first "{0}", three characters long: "+{0}" with a reward of 50 becomes "+50". A
    // format without it is shown as it stands.
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(reward));
    if (rewardText) rewardText->SetText(text);
    auto wait = engine::RealSeconds(delay);
    co_await wait;
    // Kept until after the delay, so the files are read only when the window really opens.
    LoadArt();
    open = true;
    // From here on, a wait or tween on scaled time would not advance until Hide.
    GetEngine().SetTimeScale(0.f);
    GetEngine().GetAudio().SetListenerVolume(0.f);
    SetActive(closeButton, look.closeDuringFadeIn);
    SetActive(playNowButton, true);
    SetActive(getRewardEffect, false);
    SetActive(rewardIconHolder, true);
    // Folds the reward line to nothing at once, then unfolds it over 0.5 s after the animation's
    // own delay of 0.5 s.
    windowAnimation->AnimateRewardPanel(0.f, 1.f, 0.5f);
    // The first callback runs at once and activates both groups, still at alpha 0; the second runs
    // when the content has faded in.
    windowAnimation->Show(
        [this] {
            if (content) content->GetObject().SetActive(true);
            if (background) background->GetObject().SetActive(true);
        },
        [this, alive = Watch()] {
            // The fade may finish after the window is gone, so its life is checked before any
            // member is touched.
            if (alive.Alive()) ShowCloseButton();
        });
}

// Stops a countdown that is still running, so that an earlier one cannot bring the button back too
// soon.
void OfferWindow::ShowCloseButton() {
    showCloseButtonRoutine.Stop();
    showCloseButtonRoutine = StartRoutine(CloseButtonRoutine(), "offer window close button");
}

// Hides the button first, which also takes away one that was shown during the fade-in.
engine::Task<> OfferWindow::CloseButtonRoutine() {
    SetActive(closeButton, false);
    auto wait = engine::RealSeconds(closeAfter);
    co_await wait;
    SetActive(closeButton, true);
}

void OfferWindow::PlayReward() {
    StartRoutine(RewardRoutine(), "offer window reward");
}

// The fold starts 0.5 s after its call and lasts 1 s. Counted from PlayReward, the effect comes at
// 1 s, the fold starts at 1.5 s and Hide follows at 2 s, so the window begins to fade while the
// line is still folding.
engine::Task<> OfferWindow::RewardRoutine() {
    auto first = engine::RealSeconds(1.f);
    co_await first;
    SetActive(getRewardEffect, true);
    windowAnimation->AnimateRewardPanel(1.f, 0.f, 1.f);
    SetActive(rewardIconHolder, false);
    auto second = engine::RealSeconds(1.f);
    co_await second;
    Hide();
}

// Time and sound return before the fade-out has finished, so the game already runs behind the
// vanishing window.
void OfferWindow::Hide() {
    open = false;
    GetEngine().SetTimeScale(1.f);
    GetEngine().GetAudio().SetListenerVolume(1.f);
    if (videoPlayer) videoPlayer->Stop();
    windowAnimation->Hide({}, {});
}

}  // namespace Korrin::VantorelExternals::CrossPromo
