#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_event.h"
#include "gameplay/level/data/level_template.h"

namespace engine {
class CanvasGroup;
class Label;
class Object;
class UiImage;
}  // namespace engine
namespace Lumiro::LevelManagement {
class GlobalLevelsData;
}
namespace Lumiro::UI {
class IMainMenuController;
}

namespace Lumiro::UI {

class LevelsScrollerView;

/// A whole-number range, both ends included.
struct IntRange {
    int min = 0;
    int max = 0;
};

/// One level's card: its picture, name, difficulty, best time and lock. In the carousel the centre card
/// is larger and lit, the side cards dimmed; a tap on the centre card starts the players search, a tap
/// on a side card brings it to the centre, and a drag that starts on a card swipes the carousel. Shown
/// outside a carousel (the experience screen) it ignores every touch.
class LevelCardView final : public engine::Component,
                            public engine::PointerDownHandler,
                            public engine::PointerUpHandler,
                            public engine::BeginDragHandler,
                            public engine::DragHandler,
                            public engine::EndDragHandler,
                            public engine::PointerClickHandler {
public:
    static constexpr const char* RandomLocationName = "Random Location";

    struct Settings {
        float pressDuration = 0.3f;     ///< Seconds of the press pulse.
        float resetDuration = 0.3f;     ///< Seconds of a return to the target scale.
        float pressScaleFactor = 0.9f;  ///< The pulse's scale against the target scale.
        engine::Vec2 activeScale{1.2f, 1.2f};
        float dragDetectionThreshold = 10.f;          ///< Screen pixels after which a press is a drag.
        IntRange backLayerRotationRange{0, 0};        ///< Whole degrees of the back layer's turn.
        std::vector<std::string> difficultySprites;   ///< Panel art by difficulty value - 1.
        std::vector<engine::Color> difficultyColors;  ///< The panel's tint by difficulty value - 1.
    };
    struct Parts {
        engine::Label* levelNameText = nullptr;
        engine::Label* difficultyText = nullptr;
        engine::Label* bestTimeText = nullptr;
        engine::Label* lockStateObjectText = nullptr;
        engine::UiImage* levelPreviewImage = nullptr;
        engine::UiImage* difficultyPanelImage = nullptr;
        engine::CanvasGroup* inactiveStateCanvas = nullptr;
        engine::Object* secondLayerRect = nullptr;
        engine::Object* bestTimeRect = nullptr;
        engine::Object* levelLockRect = nullptr;
        engine::Object* randomMark = nullptr;  ///< Shown on the random card only.
    };
    /// What a card is made with.
    struct Setup {
        int levelIndex = 0;
        std::string levelPreviewSprite;
        bool isLocked = true;
        IMainMenuController* controller = nullptr;
        /// Set when the controller is a component (the menu's own): it may end before the card, and is
        /// then never called.
        std::optional<engine::LifeWatch> controllerAlive;
        LevelsScrollerView* parentScroller = nullptr;
        std::string levelLocation;
        std::string levelTimeRecord;
        LevelManagement::LevelDifficulty levelDifficulty = LevelManagement::LevelDifficulty::Easy;
        bool isRandomLevelCard = false;
        /// Levels in the pack: a random card draws its level from 0 to count - 2.
        int levelCount = 0;
    };

    LevelCardView() = default;
    explicit LevelCardView(Settings settings) : settings(std::move(settings)) {}

    void SetParts(const Parts& parts);
    void Initialize(const Setup& setup);

    [[nodiscard]] int LevelIndex() const { return levelIndex; }
    [[nodiscard]] bool IsRandomLevelCard() const { return isRandomLevelCard; }
    [[nodiscard]] bool IsLocked() const { return isLocked; }
    [[nodiscard]] bool IsActive() const { return isActive; }
    [[nodiscard]] engine::Vec2 DefaultScale() const { return defaultScale; }
    [[nodiscard]] engine::Vec2 TargetScale() const { return targetScale; }
    [[nodiscard]] std::string NameText() const;
    [[nodiscard]] std::string DifficultyText() const;
    [[nodiscard]] bool ShowsBestTime() const;
    [[nodiscard]] std::string BestTimeText() const;
    [[nodiscard]] bool ShowsLock() const;

    void SetActiveState(bool active);
    void ResetScale();
    void BlockClick() { blockClick = true; }
    /// Scale between the default and the active one for t (0 side, 1 centre), over 0.1 s.
    void UpdateScale(float t);
    /// The dimming layer's opacity 1 - t, over 0.1 s.
    void UpdateDimming(float t);
    /// Turns the back layer to a random angle of the range, unless it is turning already.
    void RotateSecondLayer(float duration);

    /// The name a card shows: "Random Location", or the location with " 2" for Medium and " Pro" for
    /// Hard.
    [[nodiscard]] static std::string CardName(const std::string& location,
                                              LevelManagement::LevelDifficulty difficulty, bool random);
    [[nodiscard]] static const char* DifficultyName(LevelManagement::LevelDifficulty difficulty);

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;
    void OnPointerClick(engine::PointerEvent& e) override;

private:
    /// The controller while it lives; nullptr once it has ended.
    [[nodiscard]] IMainMenuController* LiveController() const;
    void PressAndStart();

    Settings settings;
    Parts parts;
    engine::Handle<engine::Object> secondLayer;
    int levelIndex = 0;
    bool isLocked = false, isActive = false, isRandomLevelCard = false, blockClick = false,
         isRotating = false, isDragging = false, isPressing = false;
    engine::Vec2 pointerDownPos{0.f};
    LevelsScrollerView* parentScroller = nullptr;
    IMainMenuController* mainMenuMvController = nullptr;
    std::optional<engine::LifeWatch> controllerAlive;  ///< See Setup.
    engine::Vec2 defaultScale{1.f}, targetScale{1.f};
    engine::Tween scaleTween, dimTween;
};

}  // namespace Lumiro::UI
