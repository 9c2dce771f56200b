#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_event.h"
#include "gameplay/level/data/level_template.h"

namespace engine {
class Button;
class Object;
class RectTransform;
}  // namespace engine
namespace Corvel::Repository {
class UserRepository;
}
namespace Lumiro::LevelManagement {
class GlobalLevelsData;
}

namespace Lumiro::UI {

class IMainMenuController;
class LevelCardView;

/// The carousel on which the player picks the next race: one card per level of the pack and a last
/// "Random Location" card, centred on the selected one. A swipe or an arrow moves it one card with a
/// short snap; each settled snap reports the centre card's level through LevelChanged. At most seven
/// cards exist, three each side of the centre.
///
/// Positions: 0 to N - 1 are the levels in pack order, N the random card.
class LevelsScrollerView final : public engine::Component,
                                 public engine::Injectable,
                                 public engine::PointerDownHandler,
                                 public engine::PointerUpHandler {
public:
    struct Settings {
        float spacing = 200.f;                ///< Canvas units between two cards.
        float minSwipeDistance = 10.f;        ///< Screen pixels of horizontal move that make a swipe.
        float activeYOffset = -25.f;          ///< Canvas units: the centre card sits this much lower.
        float activeCardEffectRange = 350.f;  ///< Canvas units over which a card turns from centre to side.
        float snapDuration = 0.15f;           ///< Seconds.
        std::string randomCardPreview;        ///< Picture of the random card.
        int windowRadius = 3;                 ///< Cards made on each side of the centre.
        /// The picture of a level's card; the theme's preview when unset.
        std::function<std::string(const LevelManagement::LevelTemplate&)> previewOf;
    };
    struct Parts {
        engine::RectTransform* levelsContainer = nullptr;
        engine::Button* leftArrow = nullptr;
        engine::Button* rightArrow = nullptr;
        /// Makes one card (the template) under the container.
        std::function<LevelCardView&(engine::Object& container)> buildCard;
        float cardWidth = 420.f;  ///< The template's width, canvas units.
    };

    LevelsScrollerView() = default;
    explicit LevelsScrollerView(Settings settings) : settings(std::move(settings)) {}

    void SetParts(Parts parts);
    void Inject(engine::Resolver& resolver) override;
    void SetServices(LevelManagement::GlobalLevelsData* levels,
                     Corvel::Repository::UserRepository* repository);

    /// Binds the arrows (once) and centres on the current level; before the main-menu tutorial is
    /// complete that is the first level.
    void Initialize(IMainMenuController* controller);
    /// Rebuilds the cards; after the tutorial it first selects the last unlocked level.
    void RefreshState();
    void ScrollToCard(int position);
    void OnLeftArrowClick() { IncrementCardIndex(-1); }
    void OnRightArrowClick() { IncrementCardIndex(+1); }

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnChildPointerDown(engine::PointerEvent& e) { OnPointerDown(e); }
    void OnChildDrag(engine::PointerEvent&) {}
    void OnChildEndDrag(engine::PointerEvent& e) { OnPointerUp(e); }

    /// Raised with the centre card's level index when a snap ends.
    engine::Signal<int> LevelChanged;

    [[nodiscard]] const std::map<int, engine::Handle<LevelCardView>>& VisibleCards() const {
        return visibleCards;
    }
    [[nodiscard]] LevelCardView* CardAt(int position) const;
    [[nodiscard]] int CurrentCenterIndex() const { return currentCenterIndex; }
    [[nodiscard]] int DesiredCenterIndex() const { return desiredCenterIndex; }
    [[nodiscard]] int RandomCardPosition() const;
    [[nodiscard]] float CardUnit() const { return cardUnit; }
    /// The best time shown for a level: minutes, seconds and hundredths, or the stored text as it is.
    [[nodiscard]] std::string GetFormattedTimeRecord(const std::string& levelId) const;

protected:
    void OnDestroy() override;

private:
    void IncrementCardIndex(int step);
    void SwitchCardToIndex(bool cancelCentreTweens);
    void UpdateVisibleCards(int center);
    void CreateCard(int position, int center);
    void UpdateCardsPosition(float offset);
    void UpdateArrowsState();
    void UpdateActiveStates(int position);
    void DestroyAllCards();

    Settings settings;
    Parts parts;
    LevelManagement::GlobalLevelsData* globalLevelsData = nullptr;
    Corvel::Repository::UserRepository* userRepository = nullptr;
    IMainMenuController* mainMenuMvController = nullptr;
    /// Set when the controller is a component: its cards never call it once it has ended.
    std::optional<engine::LifeWatch> controllerAlive;
    std::map<int, engine::Handle<LevelCardView>> visibleCards;
    int currentCenterIndex = 0;
    int desiredCenterIndex = 0;
    float dragOffset = 0.f;
    bool isDragging = false;
    engine::Vec2 pointerDownPos{0.f};
    float cardWidth = 0.f, cardUnit = 0.f;
    bool bound = false;
    engine::ScopedConnection leftClick, rightClick;
    engine::Tween snap, centreMove;
};

}  // namespace Lumiro::UI
