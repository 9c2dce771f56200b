/*
 * Sweeps the arrow along the curve and keeps the section, its multiplier and the pulsing label in
 * step with it. Each update places the arrow from splineProgress, takes the section, then advances
 * the progress, so the multiplier just taken already sets the size of this step. StopArrow zeroes
 * the speed and lets a tween write splineProgress, while OnUpdate goes on placing the arrow from
 * it. StartArrow kills that tween before restoring the speed, since both would write the same
 * field.
 */
#include "menus/level_end/roulette_arrow.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/label.h"

namespace Lumiro::UI {

using engine::Vec2;

// The n points split t into n - 1 equal spans. With 5 points and t = 0.6, p is 2.4, so the point
// lies in the span from point 2 to point 3 at u = 0.4.
Vec2 RouletteArrow::CurvePoint(const std::vector<Vec2>& points, float t) {
    int n = static_cast<int>(points.size());
    if (n == 0) return Vec2(0.f);
    if (n == 1) return points[0];
    float p = static_cast<float>(n - 1) * std::clamp(t, 0.f, 1.f);
    // At t = 1, p equals n - 1; the cap at n - 2 stays in the last span with u = 1, which gives
    // exactly the last point.
    int i = std::min(static_cast<int>(std::floor(p)), n - 2);
    // The first and last spans lack an outer neighbour, so the end point is used twice.
    Vec2 p0 = points[static_cast<size_t>(std::max(i - 1, 0))];
    Vec2 p1 = points[static_cast<size_t>(i)];
    Vec2 p2 = points[static_cast<size_t>(std::min(i + 1, n - 1))];
    Vec2 p3 = points[static_cast<size_t>(std::min(i + 2, n - 1))];
    float u = p - static_cast<float>(i);
    return 0.5f * (2.f * p1 + (p2 - p0) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u * u +
                   (-p0 + 3.f * p1 - 3.f * p2 + p3) * u * u * u);
}

// With 5 points, t = 0.6 gives section 2; t = 1 gives 4, which the clamp brings back to 3, the
// last one.
int RouletteArrow::SectionAt(float t, int pointCount) {
    if (pointCount < 2) return 0;
    int s = static_cast<int>(std::floor(t * static_cast<float>(pointCount - 1)));
    return std::clamp(s, 0, pointCount - 2);
}

// PlaceArrow, TakeSection and Points dereference and index the parts relying on this check. The
// look-at target, the indicator and single labels may be empty, as they are tested where used.
bool RouletteArrow::IsValid() const {
    size_t n = parts.controlPoints.size();
    if (n < 2 || !parts.arrow) return false;
    for (const auto& p : parts.controlPoints)
        if (!p) return false;
    return parts.sectionMultipliers.size() == n - 1 && parts.sectionTexts.size() == n - 1;
}

std::vector<Vec2> RouletteArrow::Points() const {
    std::vector<Vec2> points;
    for (const auto& p : parts.controlPoints) points.push_back(p->Position2());
    return points;
}

// With an indicator, the section whose middle lies nearest to it on the curve wins, and the lower
// index on a tie. For 5 points the middles are at t = 0.125, 0.375, 0.625 and 0.875.
int RouletteArrow::ComputeSection() const {
    int n = static_cast<int>(parts.controlPoints.size());
    if (!parts.sectionIndicator) return SectionAt(splineProgress, n);
    std::vector<Vec2> points = Points();
    Vec2 marker = parts.sectionIndicator->Position2();
    int best = 0;
    float bestDistance = 0.f;
    for (int i = 0; i < n - 1; ++i) {
        float d = glm::distance(
            CurvePoint(points, (static_cast<float>(i) + 0.5f) / static_cast<float>(n - 1)), marker);
        if (i == 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void RouletteArrow::PlaceArrow() {
    std::vector<Vec2> points = Points();
    engine::Object& arrow = *parts.arrow;
    arrow.SetPosition(CurvePoint(points, splineProgress));
    if (parts.lookAtEnabled && parts.lookAtTarget) {
        Vec2 away = arrow.Position2() - parts.lookAtTarget->Position2();
        // A target at the arrow's own position gives no direction, so the rotation is left as it
        // was. For a target straight to the left, away is (1, 0) and the angle is -90 degrees.
        if (glm::length(away) >= 1e-5f) {
            // The arrow's up points away from the target: its rotation is the angle of `away` from +y.
            float degrees = std::atan2(-away.x, away.y) * 180.f / 3.14159265f;
            arrow.SetRotation(degrees);
        }
    }
}

void RouletteArrow::TakeSection() {
    int section = ComputeSection();
    // Without this return the pulse would be restarted on each update and never get anywhere.
    if (section == currentSection) return;
    engine::Tweener& tweens = GetEngine().GetTweens();
    if (currentSection >= 0 && currentSection < static_cast<int>(parts.sectionTexts.size())) {
        if (engine::Label* old = parts.sectionTexts[static_cast<size_t>(currentSection)].Get()) {
            // The pulse loops without end, so it has to be killed before the label can shrink
            // back.
            tweens.KillTarget(&old->GetObject());
            engine::ScaleTo(old->GetObject(), 1.f, settings.textAnimationDuration)
                .SetEase(engine::Ease::InOutSine);
        }
    }
    currentSection = section;
    multiplier = parts.sectionMultipliers[static_cast<size_t>(section)];
    if (engine::Label* label = parts.sectionTexts[static_cast<size_t>(section)].Get()) {
        tweens.KillTarget(&label->GetObject());
        engine::ScaleTo(label->GetObject(), settings.textScaleMultiplier, settings.textAnimationDuration)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void RouletteArrow::SetProgress(float progress) {
    // The progress is stored even when the parts are invalid; only the placing and the section are
    // skipped.
    splineProgress = std::clamp(progress, 0.f, 1.f);
    if (!IsValid()) return;
    PlaceArrow();
    TakeSection();
}

void RouletteArrow::OnUpdate() {
    if (!IsValid()) {
        if (!loggedInvalid) engine::Log::Error("Some serialized field is null {}", GetObject().Name());
        loggedInvalid = true;
        return;
    }
    PlaceArrow();
    TakeSection();
    // At the default speed of 0.1, a section with multiplier 3 moves the arrow by 0.3 of the curve
    // a second.
    float step = GetTime().deltaTime * currentSpeed * static_cast<float>(multiplier);
    splineProgress += forward ? step : -step;
    // Overshoot past an end is dropped, and the next step runs the other way.
    if (splineProgress >= 1.f) {
        splineProgress = 1.f;
        forward = false;
    } else if (splineProgress <= 0.f) {
        splineProgress = 0.f;
        forward = true;
    }
}

void RouletteArrow::StopArrow() {
    currentSpeed = 0.f;
    if (!IsValid()) return;
    int n = static_cast<int>(parts.controlPoints.size());
    int section = ComputeSection();
    // Section 1 of 4 has its middle at (1 + 0.5) / 4 = 0.375.
    float middle = (static_cast<float>(section) + 0.5f) / static_cast<float>(n - 1);
    snap.Kill();
    snap = GetEngine()
               .GetTweens()
               .FromTo<float>([this](float v) { splineProgress = v; }, splineProgress, middle, 0.5f)
               .SetEase(engine::Ease::OutElastic)
               .SetOwner(*this)
               .OnComplete([this] {
                   engine::Object& arrow = *parts.arrow;
                   engine::Sequence bump = GetEngine().GetTweens().CreateSequence();
                   // The bump grows from the current scale but ends at a fixed 1, so repeated
                   // stops can't add up.
                   bump.Append(engine::ScaleTo(arrow, arrow.LocalScale() * 1.1f, 0.25f)
                                   .SetEase(engine::Ease::OutElastic))
                       .Append(engine::ScaleTo(arrow, 1.f, 0.2f).SetEase(engine::Ease::OutBack));
                   bump.SetOwner(*this);
                   // No section has been taken yet while this is -1.
                   if (currentSection < 0) return;
                   engine::Label* label = parts.sectionTexts[static_cast<size_t>(currentSection)].Get();
                   if (!label) return;
                   // The endless pulse would fight the pop over the same scale. It starts again
                   // only when a different section is taken.
                   GetEngine().GetTweens().KillTarget(&label->GetObject());
                   engine::Sequence pop = GetEngine().GetTweens().CreateSequence();
                   pop.Append(engine::ScaleTo(label->GetObject(), 2.5f, settings.textAnimationDuration)
                                  .SetEase(engine::Ease::OutBounce))
                       .Append(engine::ScaleTo(label->GetObject(), 1.f, settings.textAnimationDuration)
                                   .SetEase(engine::Ease::InOutSine));
                   pop.SetOwner(*this);
               });
}

void RouletteArrow::StartArrow() {
    snap.Kill();
    currentSpeed = settings.speed;
}

// Brings the speed back after an earlier stop; progress and direction carry on from where they
// were.
void RouletteArrow::OnEnable() {
    currentSpeed = settings.speed;
}

void RouletteArrow::OnDisable() {
    for (auto& text : parts.sectionTexts) {
        if (!text) continue;
        GetEngine().GetTweens().KillTarget(&text->GetObject());
        text->GetObject().SetLocalScale(1.f);
    }
}

}  // namespace Lumiro::UI
