/// The go-to handlers that lead to places in the city: the city hall (its population or its coins), the
/// headquarters, and the first plot of land for sale with its purchase dialog. Each needs the city: from another mode
/// it loads the city with the request, which the city hands back once it is shown.
#pragma once

#include "game/ui/tutorial/CGoToHandlerBase.h"
#include "platform/scene/Routine.h"

#include <string_view>

namespace Brinmoor {

class CGoToCityHall;
class CMovement;

class CGoToHandlerCityHall final : public CGoToHandlerBase {
public:
    static constexpr std::string_view noCoinsKey = "GoTo.CollectCoins";
    /// The camera's flight, before the window opens.
    static constexpr float flightSeconds = 0.5f;

    using CGoToHandlerBase::CGoToHandlerBase;

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

private:
    Platform::Routine FlyAndOpen(bool pointAtPopulation);
};

class CGoToHandlerHeadquarters final : public CGoToHandlerBase {
public:
    static constexpr float flightSeconds = 0.5f;

    using CGoToHandlerBase::CGoToHandlerBase;

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

private:
    Platform::Routine FlyAndOpen();
};

class CGoToHandlerBuyFreeLand final : public CGoToHandlerBase {
public:
    /// How long the dialog may take to open before the arrows give up on it.
    static constexpr float dialogSeconds = 3.0f;

    using CGoToHandlerBase::CGoToHandlerBase;

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

private:
    Platform::Routine PointWhenOpen(bool watchAd);
};

}  // namespace Brinmoor
