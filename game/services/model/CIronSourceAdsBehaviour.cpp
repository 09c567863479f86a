/*
 * Connects the advert service to the game's advert callbacks and reports advert revenue. Init
 * stores the callbacks and registers handlers that translate service events into results, while
 * Show starts an advert whose outcome arrives through those handlers. Readiness stays false until
 * the service reports that it has initialised. The latest impression is shared between handlers
 * under a mutex, so that a click can carry the revenue of the advert on screen. Impressions also
 * go to app analytics, and the derived class adds attribution and the game's own analytics.
 */
#include "game/services/model/CIronSourceAdsBehaviour.h"

#include "game/services/model/CAnalytics.h"

namespace Brinmoor {

using Kind = Platform::AdvertService::Kind;

namespace {

Platform::AdvertService* Service() {
    return Platform::Services::Current().adverts.get();
}

// Any kind other than rewarded is treated as an interstitial.
EAdUnit UnitOf(Kind kind) {
    return kind == Kind::Rewarded ? EAdUnit::Rewarded : EAdUnit::Interstitial;
}

}  // namespace

std::string CIronSourceAdsBehaviour::AppKey() const {
    // Every platform other than Android gets the iOS key, the desktop included.
    return Platform::Services::Current().device.platform == Platform::DevicePlatform::Android ? googleId : iosId;
}

void CIronSourceAdsBehaviour::Init(SAdProviderCallbacks handlers, const std::optional<std::string>& userId) {
    // Stored before the service starts, because its handlers read this member and may be called as
    // early as during Init. They look it up at the time of the event, so clearing it later
    // silences them.
    callbacks = std::move(handlers);
    if (!Service())
        return;
    // Consent and metadata are given ahead of Init so that they are in place when the service
    // starts.
    Service()->SetConsent(true);
    Service()->SetMetaData("do_not_sell", "false");
    Service()->Init(AppKey(), userId.value_or(""),
                    {
                        .initialised =
                            [this] {
                                // Opens IsAdReady and OnApplicationPause. The first interstitial
                                // is requested here; later ones are requested as the previous one
                                // closes.
                                isInitialized = true;
                                Service()->LoadInterstitial();
                            },
                        .opened =
                            [this](Kind) {
                                {
                                    // Forgets the previous advert's impression, so a click on this
                                    // one cannot report the old revenue. The inner block releases
                                    // the lock before the game's callback runs.
                                    const std::lock_guard lock(mutex);
                                    lastImpressionData.reset();
                                }
                                if (callbacks.onAdOpened)
                                    callbacks.onAdOpened();
                            },
                        .ready =
                            [this](Kind kind) {
                                if (callbacks.onAdReady)
                                    callbacks.onAdReady(UnitOf(kind));
                            },
                        .rewarded =
                            [this] {
                                if (callbacks.onAdFinished)
                                    callbacks.onAdFinished({EAdPlayResult::Success, std::nullopt});
                            },
                        .closed =
                            [this](Kind kind) {
                                // A rewarded advert reports Closed whenever it closes, even if the
                                // reward handler has already reported Success, so the receiver
                                // must cope with two results for one show.
                                if (kind == Kind::Rewarded && callbacks.onAdFinished)
                                    callbacks.onAdFinished({EAdPlayResult::Closed, std::nullopt});
                                if (kind == Kind::Interstitial) {
                                    Service()->LoadInterstitial();  // a failed show loads none
                                    // An interstitial has no reward to earn, so closing it counts
                                    // as success. As with rewarded adverts, the result comes
                                    // before onAdClosed.
                                    if (callbacks.onAdFinished)
                                        callbacks.onAdFinished({EAdPlayResult::Success, std::nullopt});
                                }
                                if (callbacks.onAdClosed)
                                    callbacks.onAdClosed();
                            },
                        .showFailed =
                            [this](std::string error) {
                                if (callbacks.onAdFinished)
                                    callbacks.onAdFinished({EAdPlayResult::Failed, std::move(error)});
                            },
                        .clicked =
                            [this](Kind kind) {
                                // The revenue is -1 if the click comes before this advert's
                                // impression data.
                                if (callbacks.onAdClicked)
                                    callbacks.onAdClicked({UnitOf(kind), GetLastAdRevenue()});
                            },
                        .impression =
                            [this](Platform::AdvertService::Impression impression) {
                                {
                                    // The lock covers just the copy; the reporting below works on
                                    // the handler's own argument and needs no lock.
                                    const std::lock_guard lock(mutex);
                                    lastImpressionData = impression;
                                }
                                ImpressionDataReadyEvent(impression);
                            },
                    });
    // The same partner runs the offerwall, for the same player; the shop's card shows it once it has started.
    if (const std::shared_ptr<Platform::OfferwallService>& offerwall = Platform::Services::Current().offerwall)
        offerwall->Init(userId.value_or(""), {});
}

bool CIronSourceAdsBehaviour::IsAdReady(EAdUnit unit) {
    // The flag is set by the service's own handler, so this can stay false for a while after Init
    // returns.
    if (!isInitialized || !Service())
        return false;
    if (unit == EAdUnit::Rewarded)
        return Service()->IsReady(Kind::Rewarded);
    if (unit == EAdUnit::Interstitial)
        return Service()->IsReady(Kind::Interstitial);
    return false;
}

void CIronSourceAdsBehaviour::Show(EAdUnit unit) {
    // An unknown unit throws here, while IsAdReady merely answers false for it. The service is
    // then used without a check, so a caller should have had a true IsAdReady first.
    if (unit != EAdUnit::Rewarded && unit != EAdUnit::Interstitial)
        throw std::out_of_range("unit");
    Service()->Show(unit == EAdUnit::Rewarded ? Kind::Rewarded : Kind::Interstitial);
}

void CIronSourceAdsBehaviour::OnApplicationPause(bool pauseStatus) {
    if (!isInitialized || !Service())
        return;
    Service()->OnApplicationPause(pauseStatus);
    Service()->SetPauseGame(pauseStatus);
}

void CIronSourceAdsBehaviour::Dispose() {
    // Emptied before the shutdown, so closing events raised by it no longer reach the game.
    callbacks = {};
    if (Service())
        Service()->Shutdown();
    if (const std::shared_ptr<Platform::OfferwallService>& offerwall = Platform::Services::Current().offerwall)
        offerwall->Shutdown();
}

double CIronSourceAdsBehaviour::GetLastAdRevenue() {
    const std::lock_guard lock(mutex);
    // Gives -1 both when no impression has arrived and when it came without a revenue, which keeps
    // these apart from a real revenue of 0.
    return lastImpressionData && lastImpressionData->revenue ? *lastImpressionData->revenue : -1;
}

// Sends one set of parameters under four event names. A missing revenue is written as 0 here,
// unlike the -1 of GetLastAdRevenue.
void CIronSourceAdsBehaviour::ImpressionDataReadyEvent(const Platform::AdvertService::Impression& impression) {
    const Platform::Value::Map parameters = {
        {"ad_platform", Platform::Value("ironSource")},
        {"ad_source", Platform::Value(impression.network)},
        {"ad_unit_name", Platform::Value(impression.unit)},
        {"ad_format", Platform::Value(impression.instance)},
        {"currency", Platform::Value("USD")},
        {"precision", Platform::Value(impression.precision)},
        {"ab", Platform::Value(impression.abGroup)},
        {"value", Platform::Value(impression.revenue.value_or(0))},
    };
    if (const auto& analytics = Platform::Services::Current().appAnalytics)
        for (const std::string_view name :
             {"ad_impression", "custom_ad_impression", "custom_ad_impression_ag1", "custom_ad_impression_ag2"})
            analytics->LogEvent(name, parameters);
}

void CIronSourceAdsBehaviourBQ::ImpressionDataReadyEvent(const Platform::AdvertService::Impression& impression) {
    // The base call sends the app analytics events; leaving it out would lose them, as this
    // override adds to them and does not repeat them.
    CIronSourceAdsBehaviour::ImpressionDataReadyEvent(impression);
    // Formatted once so that attribution and analytics carry the same text: 0.0125 gives "0.0125",
    // and a missing revenue "0".
    const std::string revenue = fmt::format("{}", impression.revenue.value_or(0));
    if (const auto& attribution = Platform::Services::Current().attribution)
        attribution->LogEvent("ad_revenue", {{"monetization_network", "ironSource"},
                                             {"mediation_network", "IronSource"},
                                             {"revenue", revenue},
                                             {"currency", "USD"},
                                             {"af_quantity", "1"}});
    // Runs whether or not there is an attribution service.
    CAnalytics::AdImpression("ironSource", impression.network, impression.unit, impression.instance, "USD", revenue);
}

}  // namespace Brinmoor
