/*
 * Keeps a list of the live event hubs and routes each static raising call to the newest one.
 * Constructors append to the list and destructors take their own entry out, so the current hub is
 * the last entry, or null when the list is empty. Raise makes that null test on behalf of the
 * static methods.
 */
#include "publisher/cross_promo/window/cross_promo_events.h"

#include <algorithm>
#include <vector>

namespace Korrin::VantorelExternals::CrossPromo {
namespace {

// Created on the first call, so it exists before the first hub registers.
std::vector<CrossPromoEvents*>& Live() {
    static std::vector<CrossPromoEvents*> live;
    return live;
}

template <class F>
void Raise(F f) {
    if (CrossPromoEvents* e = CrossPromoEvents::Current()) f(*e);
}

}  // namespace

CrossPromoEvents::CrossPromoEvents() {
    Live().push_back(this);
}
CrossPromoEvents::~CrossPromoEvents() {
    // Erasing by value lets hubs die in any order: with A then B live, destroying A leaves B
    // current.
    std::erase(Live(), this);
}
CrossPromoEvents* CrossPromoEvents::Current() {
    return Live().empty() ? nullptr : Live().back();
}

void CrossPromoEvents::ShowWindowWithDelay() {
    Raise([](CrossPromoEvents& e) { e.OnShowWindowWithDelay.Raise(); });
}
void CrossPromoEvents::ShowWindowImmediately() {
    Raise([](CrossPromoEvents& e) { e.OnShowWindowImmediately.Raise(); });
}
void CrossPromoEvents::HideWindow() {
    Raise([](CrossPromoEvents& e) { e.OnHideWindow.Raise(); });
}
void CrossPromoEvents::DownloadButtonClicked() {
    Raise([](CrossPromoEvents& e) { e.OnDownloadButtonClicked.Raise(); });
}
void CrossPromoEvents::Requested() {
    Raise([](CrossPromoEvents& e) { e.OnRequested.Raise(); });
}
void CrossPromoEvents::ReadyToShow() {
    Raise([](CrossPromoEvents& e) { e.OnReadyToShow.Raise(); });
}
void CrossPromoEvents::NotAvailable() {
    Raise([](CrossPromoEvents& e) { e.OnNotAvailable.Raise(); });
}
void CrossPromoEvents::ReceiveReward(int reward) {
    Raise([reward](CrossPromoEvents& e) { e.OnReceiveReward.Raise(reward); });
}

}  // namespace Korrin::VantorelExternals::CrossPromo
