/// Where the request for any box of screws leads once the free box is spent: a pass that holds a screw box ready
/// comes before the big box, which costs gold, and the advert box before both.
#include "game/shop/ui/CGoToHandlerShop.h"

#include "game/core/model/CGoToData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/IPassPayouts.h"
#include "game/ui/tutorial/CGoToController.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "platform/scene/Container.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using ServerData::ERewardId;
using ServerData::EScrewBoxState;
using EPass = IPassPayouts::EPass;

// Stands in for the real passes: it answers with whatever pass the test has set and keeps the list
// of rewards it was asked about.
struct CFakePasses final : IPassPayouts {
    EPass PassThatPaysOut(std::span<const ERewardId> rewards) const override {
        asked.assign(rewards.begin(), rewards.end());
        return pass;
    }
    EPass pass = EPass::None;
    // Mutable because the const query writes to it. Empty after a request means that the passes
    // were not consulted.
    mutable std::vector<ERewardId> asked;
};

/// Keeps the requests that reach it, each ended at once.
struct CRecordingHandler final : IGoToHandler {
    // The list is held by reference, so several handlers can write to one list, and it has to
    // outlive them.
    explicit CRecordingHandler(std::vector<std::shared_ptr<const IGoToData>>& requests) : requests(requests) {}
    void ProcessAction(std::shared_ptr<const IGoToData> request,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override {
        requests.push_back(std::move(request));
        // Completing inside the call lets the test check the reports straight after ProcessAction,
        // without running frames.
        onComplete(EGoToActionSpecialResult::None);
    }
    std::vector<std::shared_ptr<const IGoToData>>& requests;
};

// Runs the handler under test against a real store, with fake passes and recorders in place of the
// handlers it passes requests on to.
class AnyScrewBox : public ::Testing::StageTest {
protected:
    AnyScrewBox() {
        // Bound before the controller receives the container, so that a lookup of the passes finds
        // the fake.
        container.Bind<IPassPayouts>(passes);
        goTo.Construct(modes, nullptr, globalMenus, arrows, nullptr, &container);
        // All three request types land in the same list, so a test sees where a request went by
        // the type of the recorded object.
        goTo.AddHandler<CGoToShop>(std::make_unique<CRecordingHandler>(handed));
        goTo.AddHandler<CGoToTransportPass>(std::make_unique<CRecordingHandler>(handed));
        goTo.AddHandler<CGoToLiveEventPass>(std::make_unique<CRecordingHandler>(handed));
    }

    /// What the request became, with the free box in `state` and `pass` holding a screw box or not.
    std::shared_ptr<const IGoToData> Ask(EScrewBoxState state, EPass pass) {
        managers.managers.store.UpdateScrewBoxState(state, EPlayerDataType::Local);
        passes.pass = pass;
        // A test may ask several times; without clearing, the count of one request and the check
        // for unasked passes would include earlier calls.
        passes.asked.clear();
        handed.clear();
        // Declared before the handler, so it is destroyed after it and the callback's reference
        // stays valid for the handler's whole life.
        struct SReports : Platform::Tracked {
            std::vector<EGoToActionSpecialResult> results;
        } reports;
        CGoToHandlerShopAnyScrewBox handler(goTo, &managers.managers.store);
        handler.ProcessAction(std::make_shared<CGoToShop>(CGoToShop().SetGoToSpecial(
                                  EShopMenuTab::Vehicles, CGoToShop::ESpecialFlag::ShowAnyBoxOfScrews)),
                              {&reports, [&reports](EGoToActionSpecialResult r) { reports.results.push_back(r); }});
        // Comparing the whole vector catches a missing report, a second one and a wrong result
        // alike.
        EXPECT_EQ(reports.results, std::vector{EGoToActionSpecialResult::None}) << "it reports once";
        EXPECT_EQ(handed.size(), 1u);
        // A function that returns a value can't use the ASSERT macros, so an empty list gives
        // null, which the callers' casts turn into a failed check and not a crash.
        return handed.empty() ? nullptr : handed.front();
    }

    Testing::CLocalGame game{"level12"};
    Testing::CLocalManagers managers{game};
    CFakePasses passes;
    Platform::Container container;
    CGameModeManager& modes = Make<CGameModeManager>();
    CMenuManagerGlobal& globalMenus = Make<CMenuManagerGlobal>();
    CHintArrowController& arrows = Make<CHintArrowController>();
    CGoToController& goTo = Make<CGoToController>();
    std::vector<std::shared_ptr<const IGoToData>> handed;
};

// Null and requests of another type both give None, so a request that went to a pass fails the
// comparison with a shop flag.
CGoToShop::ESpecialFlag ShopFlag(const std::shared_ptr<const IGoToData>& request) {
    const auto* shop = dynamic_cast<const CGoToShop*>(request.get());
    return shop ? shop->SpecialFlag : CGoToShop::ESpecialFlag::None;
}

TEST_F(AnyScrewBox, APassThatHoldsAScrewBoxComesBeforeTheBigBox) {
    // Vectors compare element by element, so the order of the two boxes matters here as well as
    // their presence.
    const std::vector screwBoxes{ERewardId::ScrewBox, ERewardId::AdvancedScrewBox};

    // The shared pointer is kept in a local because the cast below yields a raw pointer into the
    // same object.
    const std::shared_ptr<const IGoToData> toPass = Ask(EScrewBoxState::OnCooldown, EPass::TransportPass);
    EXPECT_EQ(passes.asked, screwBoxes);
    const auto* transport = dynamic_cast<const CGoToTransportPass*>(toPass.get());
    ASSERT_NE(transport, nullptr);
    EXPECT_EQ(transport->Flag, CGoToTransportPass::ETransportPassFlag::ClaimReward);
    EXPECT_EQ(transport->Rewards, std::optional(screwBoxes));

    const std::shared_ptr<const IGoToData> toEvent = Ask(EScrewBoxState::OnCooldown, EPass::LiveEventPass);
    const auto* event = dynamic_cast<const CGoToLiveEventPass*>(toEvent.get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Flag, CGoToLiveEventPass::ESpecialFlag::ClaimReward);
    EXPECT_EQ(event->Rewards, std::optional(screwBoxes));

    // With no pass to claim from and the free box on cooldown, the big box is what remains.
    EXPECT_EQ(ShopFlag(Ask(EScrewBoxState::OnCooldown, EPass::None)), CGoToShop::ESpecialFlag::ShowBigScrewBox);
}

TEST_F(AnyScrewBox, TheFreeOrAdvertBoxComesFirstWithoutAskingThePasses) {
    // A pass with a box ready is offered in both states, so the shop flag shows that the free box
    // wins, and the empty list that the passes were never queried.
    for (const EScrewBoxState state : {EScrewBoxState::Free, EScrewBoxState::ForAd}) {
        EXPECT_EQ(ShopFlag(Ask(state, EPass::TransportPass)), CGoToShop::ESpecialFlag::ShowFreeScrewsBox)
            << EnumName(state);
        EXPECT_TRUE(passes.asked.empty()) << EnumName(state);
    }
}

}  // namespace
}  // namespace Brinmoor
