#pragma once

#include "engine/core/signal.h"

namespace Korrin::VantorelExternals::CrossPromo {

/// How the cross-promotion window's pieces talk: the manager, the window, the tile, the creative loader
/// and the reward handler. One per run, owned by the features object; the static raising methods reach
/// the newest live one and do nothing without one. Main thread only, raised synchronously.
class CrossPromoEvents {
public:
    CrossPromoEvents();
    ~CrossPromoEvents();
    CrossPromoEvents(const CrossPromoEvents&) = delete;
    CrossPromoEvents& operator=(const CrossPromoEvents&) = delete;

    [[nodiscard]] static CrossPromoEvents* Current();

    engine::Signal<> OnShowWindowWithDelay;
    engine::Signal<> OnShowWindowImmediately;
    engine::Signal<> OnHideWindow;
    engine::Signal<> OnDownloadButtonClicked;
    engine::Signal<> OnRequested;
    engine::Signal<> OnReadyToShow;
    engine::Signal<> OnNotAvailable;
    engine::Signal<int> OnReceiveReward;

    static void ShowWindowWithDelay();
    static void ShowWindowImmediately();
    static void HideWindow();
    static void DownloadButtonClicked();
    static void Requested();
    static void ReadyToShow();
    static void NotAvailable();
    static void ReceiveReward(int reward);
};

}  // namespace Korrin::VantorelExternals::CrossPromo
