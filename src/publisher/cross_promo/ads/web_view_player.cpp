/*
 * Runs a web page as part of the engine's UI: its pictures are uploaded to a texture from
 * OnUpdate, and presses go back to it in page pixels. Open builds the view through MakeView when
 * `page` is null, then loads the address. The page's events lead to OnMessage, Fail or a signal,
 * and the first two can end in Close. As such an event may come from inside the page's own call,
 * Close parks the page in `closing` and OnUpdate ends it.
 */
#include "publisher/cross_promo/ads/web_view_player.h"

#include <algorithm>
#include <cmath>

#include "device/web_view.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "publisher/cross_promo/ads/cross_promo_ads_data.h"

namespace Korrin::VantorelExternals::CrossPromoAds {

namespace {
/// Runs after every completed load: the pages start muted, and this turns their sound on.
constexpr const char* SoundScript = "toggleSoundButton.click()";
}  // namespace

WebViewPlayer::WebViewPlayer(device::WebViews& v, std::filesystem::path cache, Settings s)
    : settings(s), webViews(v), cacheFolder(std::move(cache)) {}

WebViewPlayer::~WebViewPlayer() = default;

void WebViewPlayer::OnCreate() {
    // The margin, the page height and the anchors all derive from this one reading, so they agree
    // with each other. The width is read anew for each view.
    screenHeight = GetEngine().GetScreen().height;
}

std::string WebViewPlayer::FileUrl(const std::filesystem::path& cacheFolder, std::string_view destination) {
    std::string url = "file://" + cacheFolder.string();
    for (char c : destination) {
        if (c == ' ')
            url += "%20";
        else
            url += c;
    }
    return url;
}

int WebViewPlayer::TopMargin(float size, int height) {
    // The cast drops the fraction, which goes to the page: size 0.25 on 1001 pixels gives 750.75,
    // a margin of 750 and a page 251 high.
    return static_cast<int>((1.f - size) * static_cast<float>(height));
}

void WebViewPlayer::Open(std::string destinationUrl) {
    StartRoutine(OpenRoutine(std::move(destinationUrl)), "web view open");
}

// Takes the address by value, since a coroutine may outlive the caller's string. It awaits
// nothing, so the load follows in the same step as the making of the view.
engine::Task<> WebViewPlayer::OpenRoutine(std::string destinationUrl) {
    if (!page) {
        MakeView();
        if (!page) co_return;
    }
    const std::string url = FileUrl(cacheFolder, destinationUrl);
    page->Load(url);
    co_return;
}

void WebViewPlayer::MakeView() {
    const engine::Screen& screen = GetEngine().GetScreen();
    const int width = std::max(1, screen.width);
    // A size above 1 would give a negative margin and one below 0 a margin past the bottom edge.
    // With size 0 the margin is the whole height, and the page still gets one pixel.
    const int top = std::clamp(TopMargin(settings.size, screenHeight), 0, screenHeight);
    const int height = std::max(1, screenHeight - top);
    device::WebPage::Events events;
    // The callbacks hold a plain `this`; the watch turns them into no-ops once the player is gone.
    auto alive = Watch();
    events.message = [this, alive](const std::string& m) {
        if (alive.Alive()) OnMessage(m);
    };
    events.loadStarted = [this, alive] {
        if (alive.Alive()) OnStarted.Raise();
    };
    events.loadFinished = [this, alive] {
        // A view closed during its load has already given up `page`, so a late event runs no
        // script.
        if (alive.Alive() && page) page->RunScript(SoundScript);
    };
    events.loadFailed = [this, alive](const std::string& why) {
        if (alive.Alive()) Fail("the page did not load: " + why);
    };
    events.gone = [this, alive](const std::string& why) {
        if (alive.Alive()) Fail(why);
    };
    std::string error;
    page = webViews.Create(width, height, std::move(events), &error);
    if (!page) {
        // Set before the signal, so a handler can already read Unavailable(). No view was opened,
        // so OnClosed does not follow here.
        unavailable = true;
        OnFailed.Raise(error.empty() ? std::string("no web view") : error);
        return;
    }
    pageWidth = width;
    pageHeight = height;
    // Starts the count afresh, so the new page's first picture is not taken for the last one of an
    // earlier page.
    shownSerial = 0;

    engine::Object& o = GetObject().CreateChild("WebView");
    o.Add<engine::RectTransform>();
    o.Add<engine::Canvas>(engine::CanvasSettings{.sortingOrder = settings.sortingOrder});
    engine::Object& surface = o.CreateChild("Page");
    auto& rect = surface.Add<engine::RectTransform>();
    // Full width, rising from the bottom edge: a page 250 high on a screen of 1000 gets a top
    // anchor of 0.25.
    rect.SetAnchors({0.f, 0.f},
                    {1.f, static_cast<float>(height) / static_cast<float>(std::max(1, screenHeight))});
    rect.SetOffsets({0.f, 0.f}, {0.f, 0.f});
    texture = GetEngine().GetRenderer().Art().CreateTexture("web view", width, height,
                                                            engine::TextureSettings{.mipmaps = false});
    auto& image = surface.Add<engine::RawImage>(texture);
    // Nothing shows until the page's first picture: the view appears whole.
    image.SetAlpha(0.f);
    surface.Add<WebViewSurface>(*this);
    view = o.GetHandle();
}

void WebViewPlayer::OnUpdate() {
    closing.reset();
    if (!page) return;
    page->Update();
    // The page's events may have closed the view; it ends here, outside the page's own call.
    closing.reset();
    if (!page) return;
    int w = 0, h = 0;
    std::uint64_t serial = 0;
    const std::uint8_t* pixels = page->Picture(w, h, serial);
    // An unchanged serial means the picture is already in the texture, so the upload is skipped.
    if (!pixels || serial == shownSerial || !texture) return;
    shownSerial = serial;
    texture->Update(pixels, w, h);
    if (engine::Object* o = view.Get(); o && o->ChildCount() > 0)
        if (auto* image = o->Child(0).Get<engine::RawImage>()) image->SetAlpha(1.f);
}

void WebViewPlayer::OnMessage(const std::string& message) {
    if (message == CrossPromoAdsConstants::WebViewMessages::EXIT)
        Close();
    else
        OnClicked.Raise(message);
}

void WebViewPlayer::Fail(const std::string& reason) {
    // A handler of OnFailed, or the close below, may cause another failure; the flag stops it from
    // reporting twice. `page` is tested after the signal because a handler may have closed the
    // view already.
    if (failing) return;
    failing = true;
    engine::Log::Warning("[CrossPromoAds] web view: {}", reason);
    OnFailed.Raise(reason);
    if (page) Close();
    failing = false;
}

void WebViewPlayer::Close() {
    if (engine::Object* o = view.Get()) o->Destroy();
    view = {};
    // The page may be the one calling: it ends once its call has returned.
    if (page) closing = std::move(page);
    texture.reset();
    // Raised last, when IsOpen() is already false, so a handler may open the next page at once
    // while the old one waits in `closing`.
    OnClosed.Raise();
}

void WebViewPlayer::ShowHostCloseButton() {
    engine::Object* o = view.Get();
    // A repeated call adds no second button. The button comes after "Page" among the children,
    // which matters because OnUpdate and ForwardPointer look for the page at child 0.
    if (!o || o->Find("WebViewClose")) return;
    engine::UiBuilder ui(o->GetScene());
    ui.Wrap(*o)
        .Button("WebViewClose", "X")
        .Anchor(engine::Anchor::TopRight)
        .Size(120, 120)
        .Position(-40, -40)
        .OnClick([this, alive = Watch()] {
            if (alive.Alive()) Close();
        });
}

void WebViewPlayer::OnDestroy() {
    // Tears the view down without Close, so owners get no OnClosed when the player itself is
    // destroyed.
    if (engine::Object* o = view.Get()) o->Destroy();
    page.reset();
    closing.reset();
}

void WebViewPlayer::ForwardPointer(int kind, engine::Vec2 screen) {
    engine::Object* o = view.Get();
    if (!page || !o || o->ChildCount() == 0) return;
    auto* rect = o->Child(0).Get<engine::RectTransform>();
    if (!rect) return;
    engine::Rect r = rect->ScreenRect();
    // Scales from the rectangle on the screen to page pixels: 125 into a width of 500, with a page
    // 1000 wide, gives x = 250. The lower bound of 1 keeps an empty rectangle from dividing by
    // zero.
    const float w = std::max(1.f, r.max.x - r.min.x), h = std::max(1.f, r.max.y - r.min.y);
    const int x = static_cast<int>(std::lround((screen.x - r.min.x) / w * static_cast<float>(pageWidth)));
    const int y = static_cast<int>(std::lround((screen.y - r.min.y) / h * static_cast<float>(pageHeight)));
    page->Pointer(static_cast<device::WebPage::PointerKind>(kind), x, y);
}

void WebViewSurface::OnPointerDown(engine::PointerEvent& e) {
    if (auto* p = Player())
        p->ForwardPointer(static_cast<int>(device::WebPage::PointerKind::Down), e.position);
}
void WebViewSurface::OnPointerUp(engine::PointerEvent& e) {
    if (auto* p = Player()) p->ForwardPointer(static_cast<int>(device::WebPage::PointerKind::Up), e.position);
}
void WebViewSurface::OnDrag(engine::PointerEvent& e) {
    if (auto* p = Player())
        p->ForwardPointer(static_cast<int>(device::WebPage::PointerKind::Move), e.position);
}

}  // namespace Korrin::VantorelExternals::CrossPromoAds
