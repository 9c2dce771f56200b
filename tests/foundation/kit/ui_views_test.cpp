/*
 * Runs views, popups, buttons, followers, the game's UI root and the label and fade adapters in a
 * simulated engine, then reads the state they leave behind. UiViewsTest starts the sound service
 * and makes a canvas before a test body runs, and GameUiTest adds templates for popups and the UI
 * root. An animated show or hide begins inside the call, later frames move alpha and scale, and
 * the callback and the deactivation or destruction come at the end. Many checks therefore depend
 * on the number of frames run before them.
 */
#include <gtest/gtest.h>

#include "boot_fixture.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/audio/audio_data.h"
#include "foundation/kit/audio/sound_service.h"
#include "foundation/kit/scenes/fade_transition.h"
#include "foundation/kit/ui/canvas_group_fade.h"
#include "foundation/kit/ui/game_ui.h"
#include "foundation/kit/ui/game_ui_service.h"
#include "foundation/kit/ui/label_text.h"
#include "foundation/kit/ui/ui_button.h"
#include "foundation/kit/ui/ui_event_system.h"
#include "foundation/kit/ui/ui_follow.h"
#include "foundation/kit/ui/ui_popup.h"
#include "foundation/kit/ui/ui_view.h"

namespace Brindle {
namespace {

using engine::Anchor;
using engine::Vec2;
using testing_support::BootFixture;
using testing_support::Deref;

// The two popup classes add no behaviour. They exist as separate types because the UI service
// finds popups by class.
class ConfirmPopup final : public UIPopup {
    using UIPopup::UIPopup;
};
class ShopPopup final : public UIPopup {
    using UIPopup::UIPopup;
};

struct UiViewsTest : BootFixture {
    std::shared_ptr<SoundService> sound = std::make_shared<SoundService>(*engine);
    // Clip runs while the members are still being built, so it may use the base's engine but
    // nothing declared further down, such as ui.
    std::shared_ptr<AudioData> open = Clip("open");
    std::shared_ptr<AudioData> close = Clip("close");
    engine::UiBuilder ui{world.ActiveScene()};

    UiViewsTest() {
        // A fixed target size keeps the screen positions used by the pointer tests predictable.
        engine->GetRenderer().SetTargetSize(1920, 1080);
        bool started = false;
        Start(sound->InitializeAsync(), started);
        // The sound service must have finished starting before a test plays anything, so its start
        // is driven to the end here.
        Frames(2);
        EXPECT_TRUE(started);
        ui.Canvas("Canvas");
    }
    std::shared_ptr<AudioData> Clip(const std::string& name) {
        auto data = std::make_shared<AudioData>();
        data->clip = engine->GetAudio().CreateClip(name, std::vector<float>(5000, 0.1f), 1, 1000);
        data->randomVolume = 0.f;
        return data;
    }
    /// How many sources play the data's clip.
    int Playing(const std::shared_ptr<AudioData>& data) const {
        // Clips are compared by identity. A source that has stopped but still holds the clip is
        // not counted.
        int n = 0;
        for (const auto& e : sound->Entities())
            if (e->source->Clip() == data->clip && e->source->IsPlaying()) ++n;
        return n;
    }
    /// A panel with a canvas group, a scaled child and a view; both animated parts unless left out.
    UIView& View(bool group = true, bool animated = true, bool destroyOnHide = false) {
        auto& panel = ui.Panel("View").Anchor(Anchor::Center).Size(600, 400);
        engine::Object& o = panel.GetObject();
        if (group) o.Add<engine::CanvasGroup>();
        engine::Object& content = o.CreateChild("Content");
        auto& rect = content.Add<engine::RectTransform>();
        UIView::Settings s;
        // Otherwise the handle stays empty, which is how a view is told that it has no part to
        // scale.
        if (animated) s.animated = rect;
        s.destroyOnHide = destroyOnHide;
        s.soundService = sound;
        s.openSound = open;
        s.closeSound = close;
        return o.Add<UIView>(s);
    }
    // Turns seconds into frames at 60 a second: 0.1 gives 6, 0.15 gives 9 and 0.25 gives 15.
    // Adding 0.5 before the cut keeps a product that falls just short of a whole number from
    // losing a frame.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

TEST_F(UiViewsTest, AShowFadesAndSpringsInOnRealTimeWhileTheGameIsPaused) {
    UIView& view = View();
    engine::Object& o = view.GetObject();
    auto& group = Deref(o.Get<engine::CanvasGroup>());
    engine::Object& content = Deref(o.Find("Content"));
    // Starts inactive, so that Show has to activate the object itself.
    o.SetActive(false);
    // Game time stands still from here on, so any progress of the animation must come from real
    // time.
    engine->SetTimeScale(0.f);
    int shown = 0;
    view.OnShowAction = [&] { ++shown; };

    view.Show();
    EXPECT_TRUE(view.IsActive());
    // No frame has run since Show. The starting alpha and scale are set inside the call, so the
    // view is never drawn at its full state first.
    EXPECT_EQ(group.Alpha(), 0.f);
    EXPECT_EQ(content.LocalScale(), UIView::AnimScale);
    EXPECT_TRUE(group.Interactable());
    view.OnShowAction = [&] { shown += 100; };  // the show keeps the action it started with
    Frame();
    EXPECT_EQ(Playing(open), 1);
    Seconds(0.1);
    // Seven frames have run, about 0.117 s, which puts the fade near its middle.
    EXPECT_GT(group.Alpha(), 0.3f);
    EXPECT_LT(group.Alpha(), 0.7f);
    EXPECT_GT(content.LocalScale().x, 0.5f);
    EXPECT_EQ(shown, 0);
    Seconds(0.15);
    // Sixteen frames in all, about 0.267 s, and both parts have arrived. A count of 1 also shows
    // that the action assigned after Show, which would add 100, was not the one called.
    EXPECT_FLOAT_EQ(group.Alpha(), 1.f);
    EXPECT_FLOAT_EQ(content.LocalScale().x, 1.f);
    EXPECT_EQ(shown, 1);
}

TEST_F(UiViewsTest, AHideFadesOutThenDeactivatesAndAHiddenViewIgnoresHide) {
    UIView& view = View();
    engine::Object& o = view.GetObject();
    int hidden = 0;
    view.OnHideAction = [&] { ++hidden; };
    Frame();

    view.Hide();
    // The group stops taking input inside the call, while the view is still visible and fading.
    EXPECT_FALSE(Deref(o.Get<engine::CanvasGroup>()).Interactable());
    Seconds(0.1);
    EXPECT_TRUE(o.ActiveSelf()) << "still animating";
    EXPECT_EQ(Playing(close), 1);
    Seconds(0.15);
    EXPECT_FALSE(o.ActiveSelf());
    EXPECT_EQ(hidden, 1);
    // The hide ends on the scale from which a show starts.
    EXPECT_NEAR(Deref(o.Find("Content")).LocalScale().x, UIView::AnimScale.x, 1e-4f);

    // Both steps are needed for the silence below to mean something. Without the stop an earlier
    // sound could still be counted, and without the wait the guard could be what blocked a second
    // one.
    for (const auto& e : sound->Entities()) sound->StopSound(e.get());
    Seconds(0.3);  // past the same-clip guard
    view.Hide();
    Seconds(0.3);
    EXPECT_EQ(Playing(close), 0) << "a hidden view plays no sound";
    EXPECT_EQ(hidden, 1) << "and schedules nothing";
}

TEST_F(UiViewsTest, AViewWithNothingToAnimateGoesAtOnceAndStillCallsBackLater) {
    UIView& view = View(false, false);
    int hidden = 0;
    view.OnHideAction = [&] { ++hidden; };
    view.Hide();
    // The object goes inactive inside Hide itself, yet the callback keeps its usual delay and
    // comes within the next 15 frames.
    EXPECT_FALSE(view.GetObject().ActiveSelf());
    EXPECT_EQ(hidden, 0);
    Seconds(0.25);
    EXPECT_EQ(hidden, 1);
}

TEST_F(UiViewsTest, AViewThatOnlyScalesIsDestroyedWhenItsScaleEnds) {
    UIView& view = View(false, true, true);
    // A handle and not a reference, because the object is destroyed during the test and Get must
    // then be able to report that it is gone.
    engine::Handle<engine::Object> o = view.GetObject();
    view.Hide();
    Seconds(0.1);
    EXPECT_TRUE(o.Get());
    // Fifteen frames in total. With no canvas group, the end of the scale alone has to trigger the
    // destruction.
    Seconds(0.15);
    EXPECT_FALSE(o.Get());
}

TEST_F(UiViewsTest, AShowCancelsAHideUnderWay) {
    UIView& view = View();
    engine::Object& o = view.GetObject();
    int hidden = 0, shown = 0;
    view.OnHideAction = [&] { ++hidden; };
    view.OnShowAction = [&] { ++shown; };
    view.Hide();
    Seconds(0.1);
    EXPECT_TRUE(view.IsHiding());
    view.Show();
    // Long enough for both the new show and what was left of the hide, so a hide that was not
    // cancelled would show up in the checks below.
    Seconds(0.5);
    EXPECT_TRUE(o.ActiveSelf()) << "the hide's end would have deactivated it";
    EXPECT_FLOAT_EQ(Deref(o.Get<engine::CanvasGroup>()).Alpha(), 1.f);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(shown, 1);

    // A later hide runs to its end as usual.
    view.Hide();
    Seconds(0.3);
    EXPECT_FALSE(o.ActiveSelf());
    EXPECT_EQ(hidden, 1);
}

TEST_F(UiViewsTest, APopupHidesOnItsBackgroundAcceptAndCancelAndShowsItsTitle) {
    auto& background = ui.Panel("Popup").Anchor(Anchor::Center).Size(800, 500);
    background.GetObject().Add<engine::CanvasGroup>();
    // This button sits on the popup's own object and is not passed in Parts, so the popup has to
    // find it there. Pressing it counts as a click on the background.
    background.GetObject().Add<engine::Button>();
    auto& title = background.Label("", "Title");
    auto& accept = ui.Wrap(background.GetObject()).Button("Accept", "OK");
    auto& cancel = ui.Wrap(background.GetObject()).Button("Cancel", "No");
    auto& popup = background.GetObject().Add<UIPopup>(
        UIView::Settings{}, UIPopup::Parts{title.Get<engine::Label>(), accept.Get<engine::Button>(),
                                           cancel.Get<engine::Button>()});
    popup.SetTitle("Quit the race?");
    EXPECT_EQ(title.Get<engine::Label>().Text(), "Quit the race?");

    // Each press hides the popup, so every round has to show it again. The waits of 0.3 s are 18
    // frames, enough for the show and then the hide to finish.
    for (engine::Button* b :
         {&background.Get<engine::Button>(), &accept.Get<engine::Button>(), &cancel.Get<engine::Button>()}) {
        popup.Show();
        Seconds(0.3);
        b->Press();
        Seconds(0.3);
        EXPECT_FALSE(popup.GetObject().ActiveSelf()) << b->GetObject().Name();
    }

    std::vector<std::string> calls;
    // IsHiding is written as a number, so "accept 1" records that the hide had already begun when
    // the action was called.
    popup.OnAccept = [&] { calls.push_back("accept " + std::to_string(popup.IsHiding())); };
    popup.OnCancel = [&] { calls.push_back("cancel"); };
    popup.Show();
    popup.OnAcceptClicked();
    // No frame runs in between. This show calls off the hide begun by the accept, so the cancel
    // also starts from a popup that is being shown.
    popup.Show();
    popup.OnCancelClicked();
    EXPECT_EQ(calls, (std::vector<std::string>{"accept 1", "cancel"})) << "hidden first, then called";
}

TEST_F(UiViewsTest, AButtonShowsItsStateFromTheNextFrameAndSoundsOnPressAndClick) {
    auto& b = ui.Panel("Holder").Anchor(Anchor::Center).Size(500, 300).Button("Play", "Play");
    engine::Object& icon = b.GetObject().CreateChild("Icon");
    icon.Add<engine::RectTransform>();
    auto& iconImage = icon.Add<engine::UiImage>("icon_on");
    // The button field is left unset on purpose, to see it filled from the object that the
    // component is added to.
    UIButton::Settings s;
    s.inactiveIcon = "icon_off";
    s.activeIcon = "icon_on";
    s.iconImage = iconImage;
    s.text = b.GetObject().GetInChildren<engine::Label>();
    s.soundService = sound;
    // Two different clips for press and click let Playing tell which of them was started.
    s.pointerDownSound = open;
    s.pointerClickSound = close;
    auto& button = b.GetObject().Add<UIButton>(s);
    Frame();
    EXPECT_EQ(&Deref(button.GetSettings().button.Get()), &b.Get<engine::Button>()) << "found on its object";

    // The component picks up the change when a frame runs, so each switch is followed by a Frame
    // before the colours and icon are read.
    b.Get<engine::Button>().SetInteractable(false);
    Frame();
    engine::Label& label = Deref(s.text.Get());
    EXPECT_EQ(label.GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1.f}));
    EXPECT_EQ(iconImage.GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1.f}));
    EXPECT_EQ(iconImage.SpriteName(), "icon_off");
    b.Get<engine::Button>().SetInteractable(true);
    Frame();
    EXPECT_EQ(label.GetColor(), engine::Color::White);
    EXPECT_EQ(iconImage.SpriteName(), "icon_on");

    Vec2 centre = b.Rect().ScreenRect().Center();
    // Down and up are queued in separate frames, so that the press sound can be checked before the
    // click has happened.
    engine->GetInput().QueueTouchDown(1, centre);
    Frame();
    EXPECT_EQ(Playing(open), 1);
    EXPECT_EQ(Playing(close), 0);
    engine->GetInput().QueueTouchUp(1, centre);
    Frame();
    EXPECT_EQ(Playing(close), 1);
}

TEST_F(UiViewsTest, AFollowerSitsOverItsObjectAsTheCameraSeesIt) {
    auto& camera =
        world.ActiveScene().CreateObject("MainCamera").Add<engine::Camera>(engine::Camera::Settings{});
    engine::Object& target = world.ActiveScene().CreateObject("Rival");
    auto& tag = ui.Panel("Tag").Anchor(Anchor::Center).Size(100, 40);
    auto& follow = tag.GetObject().Add<UIFollow>();
    follow.SetFollow(&target);
    follow.SetOffset({0.f, 1.f, 0.f});
    target.SetPosition(Vec2(2.f, 0.5f));
    Frame();
    Frame();
    // The y of 1.5 is the target's 0.5 plus the offset of 1.
    Vec2 viewport = camera.WorldToViewport({2.f, 1.5f});
    Vec2 canvas = Deref(Deref(world.FindObject("Canvas")).Get<engine::RectTransform>()).Size();
    // Viewport positions count from a corner, while the tag is anchored at the canvas centre, so
    // half the canvas is taken off: a viewport x of 0.5 becomes 0.
    Vec2 expected(viewport.x * canvas.x - canvas.x / 2, viewport.y * canvas.y - canvas.y / 2);
    EXPECT_NEAR(tag.Rect().AnchoredPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(tag.Rect().AnchoredPosition().y, expected.y, 1e-3f);
    // Makes sure the expected place is off centre, or a tag that never moved could pass as well.
    EXPECT_GT(expected.x, 0.f);
}

TEST_F(UiViewsTest, ThePointerIsOverTheInterfaceOnlyOverAnElement) {
    auto& panel = ui.Panel("Panel").Anchor(Anchor::TopLeft).Size(200, 200).Position(100, -100);
    Frame();
    Vec2 inside = panel.Rect().ScreenRect().Center();
    engine->GetInput().QueueMouseMove(inside);
    Frame();
    EXPECT_TRUE(UIEventSystem::IsPointerOverUI(*engine));
    // Far to the right of the panel, with no other element there.
    engine->GetInput().QueueMouseMove({1500.f, 900.f});
    Frame();
    EXPECT_FALSE(UIEventSystem::IsPointerOverUI(*engine));
    // The mouse is still off the panel, so a true result can come only from the finger.
    engine->GetInput().QueueTouchDown(3, inside);
    Frame();
    EXPECT_TRUE(UIEventSystem::IsPointerOverUI(*engine)) << "a finger counts before the mouse";
}

// Adds templates by name: two popups and a UI root. The root lists only "Confirm", so "Other" can
// be reached only by passing its template explicitly.
struct GameUiTest : UiViewsTest {
    GameUiTest() {
        world.RegisterTemplate("Confirm", [this](engine::Object& root) { BuildPopup<ConfirmPopup>(root); });
        world.RegisterTemplate("Other", [this](engine::Object& root) { BuildPopup<ShopPopup>(root); });
        world.RegisterTemplate("GameUI", [](engine::Object& root) {
            root.Add<engine::RectTransform>();
            root.Add<engine::Canvas>();
            engine::Object& popups = root.CreateChild("Popups");
            popups.Add<engine::RectTransform>().Stretch();
            // Gives the popup a sibling, so that being moved on top makes a visible difference to
            // the order.
            popups.CreateChild("Banner").Add<engine::RectTransform>();
            root.Add<GameUI>(GameUI::Settings{root, popups, {PopupTemplate::Of<ConfirmPopup>("Confirm")}});
        });
    }
    // Builds a template for any popup class, with no title, accept or cancel parts, and leaves it
    // inactive.
    template <class P>
    void BuildPopup(engine::Object& root) {
        root.Add<engine::RectTransform>().SetSizeDelta({600, 400});
        root.Add<engine::UiImage>();
        root.Add<engine::CanvasGroup>();
        root.Add<engine::Button>();
        UIView::Settings s;
        // Set so that a test can see the service turn it off for a popup it keeps.
        s.destroyOnHide = true;
        root.Add<P>(s, UIPopup::Parts{});
        root.SetActive(false);
    }
    // Starts the service and runs it to completion, so the root exists on return. The flag decides
    // whether that root begins active.
    std::shared_ptr<GameUIService<GameUI>> Service(bool active) {
        auto service =
            std::make_shared<GameUIService<GameUI>>(world, GameUIService<GameUI>::Settings{active, "GameUI"});
        bool done = false;
        Start(service->InitializeAsync(), done);
        Frames(3);
        EXPECT_TRUE(done);
        return service;
    }
    size_t EventSystems() const { return world.FindAll<UiEventDispatcher>().size(); }
};

TEST_F(GameUiTest, TheRootMakesOneDispatcherAndOutlivesSceneLoads) {
    auto service = Service(true);
    GameUI& root = Deref(service->GetGameUI());
    // The root lives in the persistent scene, and that is what lets it outlast the scene load
    // further down.
    EXPECT_EQ(&root.GetObject().GetScene(), &world.PersistentScene());
    EXPECT_EQ(EventSystems(), 1u);
    EXPECT_EQ(&Deref(world.FindObject("EventSystem")).GetScene(), &world.PersistentScene());

    // A second root finds a dispatcher already present: the count stays at one and the log gets a
    // message about it.
    world.Instantiate("GameUI");
    Frame();
    EXPECT_EQ(EventSystems(), 1u);
    EXPECT_TRUE(Logged("Remove EventSystem from this Scene! [EventSystem]"));
    world.LoadScene("MainMenu");
    Frames(2);
    EXPECT_TRUE(service->GetGameUI()) << "kept across the load";
}

TEST_F(GameUiTest, AnInactiveRootWakesWhenFirstActivated) {
    auto service = Service(false);
    GameUI& root = Deref(service->GetGameUI());
    EXPECT_FALSE(root.GetObject().ActiveSelf());
    // An inactive root has not woken yet, and the dispatcher is made only when it does.
    EXPECT_EQ(EventSystems(), 0u);
    service->SetActive(true);
    Frame();
    EXPECT_EQ(EventSystems(), 1u);
}

TEST_F(GameUiTest, OnePopupAClassMadeOnceReusedAndMovedOnTop) {
    auto service = Service(true);
    auto* first = service->Popup<ConfirmPopup>();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->DestroyOnHide()) << "a kept popup is not destroyed by its hide";
    EXPECT_FALSE(first->GetObject().ActiveSelf()) << "not shown";
    engine::Object& popups = Deref(Deref(service->GetGameUI()).GetObject().Find("Popups"));
    // Puts the popup below the banner, so the next request really has to move it.
    first->GetObject().SetSiblingIndex(0);
    EXPECT_EQ(service->Popup<ConfirmPopup>(), first);
    EXPECT_EQ(&popups.Child(popups.ChildCount() - 1), &first->GetObject());
    // ConfirmPopup derives from UIPopup and one already exists, but the lookup goes by the exact
    // class and does not accept it.
    EXPECT_EQ(service->Popup<UIPopup>(), nullptr) << "no template of exactly UIPopup";
    EXPECT_TRUE(
        Logged("The popup Brindle::UIPopup is not among the popup templates of GameUI: add its template "
               "to popupTemplates"));

    PopupTemplate other = PopupTemplate::Of<ShopPopup>("Other");
    // The template is not in the root's list, so it is handed over for the first request. After
    // that the class alone is enough.
    auto* shop = service->Popup<ShopPopup>(&other);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(service->Popup<ShopPopup>(), shop) << "found by class once made";
    // A ConfirmPopup already exists, yet the template given here decides, and its popup has
    // another class, so the result is null.
    EXPECT_EQ(service->Popup<ConfirmPopup>(&other), nullptr)
        << "the popup of that template is not a ConfirmPopup";
    first->Show();
    first->Hide();
    // Lets the hide run to its end, where the template's destroyOnHide would have removed the
    // popup had it stayed on.
    Seconds(0.3);
    EXPECT_EQ(service->Popup<ConfirmPopup>(), first);
}

// Uses an engine of its own, since neither the canvas nor the sound service is needed. The
// adapters act on the label and group that share their object.
TEST(ToolkitAdapters, TheKitsLabelAndFadeDriveTheToolkitsLabelAndGroup) {
    engine::SimulatedClock clock;
    engine::Engine e(clock);
    engine::Object& o = e.GetWorld().ActiveScene().CreateObject("Curtain");
    auto& label = o.Add<engine::Label>("3");
    auto& text = o.Add<LabelText>();
    text.SetText("Version: 1.2.3");
    text.SetColor(engine::Color::Hex(0xff0000ff));
    EXPECT_EQ(label.Text(), "Version: 1.2.3");
    EXPECT_EQ(text.Text(), "Version: 1.2.3");
    EXPECT_EQ(text.Color(), engine::Color::Hex(0xff0000ff));

    // Starts at alpha 0, so that reaching 1 proves the fade was carried through to the group.
    auto& group = o.Add<engine::CanvasGroup>(0.f);
    auto& fade = o.Add<CanvasGroupFade>();
    auto& transition = o.Add<FadeTransition>(SceneTransition::Settings{0.1f, 0.1f});
    transition.StartRoutine(transition.Enter());
    // Ten steps make about 0.167 s, more than the 0.1 s of the transition. The clock and the frame
    // advance by the same amount.
    for (int i = 0; i < 10; ++i) {
        clock.Advance(1.0 / 60.0);
        e.RunFrame(1.0 / 60.0);
    }
    EXPECT_FLOAT_EQ(group.Alpha(), 1.f);
    EXPECT_FLOAT_EQ(fade.Alpha(), 1.f);

    engine::Object& bare = e.GetWorld().ActiveScene().CreateObject("Bare");
    // There is no label on this object. Writing to the adapter is harmless, and reading gives
    // empty text and white.
    auto& nothing = bare.Add<LabelText>();
    nothing.SetText("lost");
    EXPECT_EQ(nothing.Text(), "");
    EXPECT_EQ(nothing.Color(), engine::Color::White);
}

}  // namespace
}  // namespace Brindle
