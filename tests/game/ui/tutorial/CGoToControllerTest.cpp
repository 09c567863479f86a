/*
 * Checks how the controller runs one request at a time, locks the input meanwhile and frees it
 * again however the request ends. A request goes to the handler registered for its class, which
 * reports a result at once, later or by failing; a fake handler lets each test choose which.
 * Requests made while another runs are dropped, and a report counts only for the request it
 * belongs to. A mode switch is the one result after which the input stays locked. The button tests
 * at the end send their requests through the same controller.
 */
#include "game/ui/tutorial/CGoToController.h"

#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/tutorial/CGoToButton.h"
#include "game/ui/tutorial/CGoToHandlerBase.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using testing::ElementsAre;

/// Keeps each request and reports only when the test says so, or at once when `result` is set.
class CFakeHandler final : public CGoToHandlerBase {
public:
    using CGoToHandlerBase::CGoToHandlerBase;

    // The base class has to come first: it takes the completion callback, and the reports below go
    // out through it. The data is passed on as a copy of the pointer and then kept. A throw comes
    // before the automatic result, so a handler that is set to throw reports nothing by itself.
    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> complete) override {
        CGoToHandlerBase::ProcessAction(data, std::move(complete));
        requests.push_back(std::move(data));
        if (beforeThrow)
            beforeThrow();
        if (throws)
            throw std::runtime_error("no such building");
        // An int is no std::exception, so it carries no message and can only be caught by a
        // catch-all.
        if (throwsAnything)
            throw 42;
        // Reports from inside the call, so the request is already over when DoAction returns.
        if (result)
            InvokeOnCompleteAction(*result);
    }
    void Report(EGoToActionSpecialResult value) { InvokeOnCompleteAction(value); }
    /// A wait that reports after a frame, or fails there.
    void Wait(bool fails, bool reportsFirst) { goToController->StartRoutine(Later(fails, reportsFirst)); }
    // Opens a call of the base class to the tests, as Report and InCity do.
    void Redirect(std::shared_ptr<const IGoToData> data) { BackToGoToController(std::move(data)); }
    // Asks about the mode None, whatever the name says. No test here switches the mode manager,
    // and the check is expected to find that mode active.
    bool InCity(std::shared_ptr<const IGoToData> data) { return IsGameModeActive(EGameMode::None, std::move(data)); }

    // Throws only after a frame, when DoAction has long returned, so the error surfaces in the
    // routine and not in the call that started the request. The flags are taken by value, so the
    // coroutine keeps its own copies across the wait.
    Platform::Routine Later(bool fails, bool reportsFirst) {
        if (reportsFirst)
            InvokeOnCompleteAction(EGoToActionSpecialResult::None);
        co_await Platform::NextFrame();
        if (fails)
            throw std::runtime_error("no camera");
        InvokeOnCompleteAction(EGoToActionSpecialResult::None);
    }

    // Holds on to each request, so a test can count them and look into their data after the call.
    std::vector<std::shared_ptr<const IGoToData>> requests;
    std::optional<EGoToActionSpecialResult> result;
    bool throws = false;
    bool throwsAnything = false;
    /// What the handler does before it throws, such as reporting and handing on a next request.
    std::function<void()> beforeThrow;
};

class GoTo : public Testing::StageTest {
protected:
    GoTo() {
        controller.Construct(modes, &blocker, menus, arrows);
        controller.Initialize();
        auto shop = std::make_unique<CFakeHandler>(controller);
        // The controller takes ownership of the handler, so the plain pointer has to be fetched
        // before the move empties the unique pointer.
        shopHandler = shop.get();
        controller.AddHandler<CGoToShop>(std::move(shop));
        auto vehicles = std::make_unique<CFakeHandler>(controller);
        vehicleHandler = vehicles.get();
        // Vehicles requests end at once by default, while shop requests stay open until a test
        // reports. Tests that need a vehicles request to keep running reset this.
        vehicleHandler->result = EGoToActionSpecialResult::None;
        controller.AddHandler<CGoToVehicle>(std::move(vehicles));
    }
    ~GoTo() override { controller.Dispose(); }

    static std::shared_ptr<const IGoToData> Shop() { return std::make_shared<CGoToShop>(); }
    static std::shared_ptr<const IGoToData> Vehicle() {
        return std::make_shared<CGoToVehicle>(ServerData::EVehicleId::None);
    }
    // Asks the blocker and not the controller, since the lock can outlast the request, as after a
    // mode switch.
    bool Blocked() const { return blocker.InputIsLocked(); }

    CGameModeManager& modes = Make<CGameModeManager>();
    CUiInputBlocker& blocker = Make<CUiInputBlocker>();
    CMenuManagerGlobal& menus = Make<CMenuManagerGlobal>();
    CHintArrowController& arrows = Make<CHintArrowController>();
    CGoToController& controller = Make<CGoToController>();
    CFakeHandler* shopHandler = nullptr;
    CFakeHandler* vehicleHandler = nullptr;
};

TEST_F(GoTo, ARequestBlocksTheInputUntilItsHandlerReportsAndOverlappingOnesAreDropped) {
    controller.DoAction(Shop());
    EXPECT_TRUE(controller.IsProcessingAction());
    EXPECT_TRUE(Blocked());
    controller.DoAction(Shop());
    controller.DoAction(Vehicle());
    EXPECT_EQ(shopHandler->requests.size(), 1u);
    EXPECT_TRUE(vehicleHandler->requests.empty());

    // One report ends the request and frees the input together.
    shopHandler->Report(EGoToActionSpecialResult::SimpleTooltipShow);
    EXPECT_FALSE(controller.IsProcessingAction());
    EXPECT_FALSE(Blocked());
    controller.DoAction(Vehicle());  // this handler reports at once
    // Exactly one: the vehicles request made during the shop request was dropped for good and not
    // queued to run later.
    EXPECT_EQ(vehicleHandler->requests.size(), 1u);
    EXPECT_FALSE(Blocked());
}

TEST_F(GoTo, AModeSwitchKeepsTheHudBlockedUntilTheRequestEndsInTheNewMode) {
    controller.DoAction(Shop());
    shopHandler->Report(EGoToActionSpecialResult::GameModeChanged);
    // The request is over, so the controller can take the next one, but the lock stays for the
    // stretch between the two modes.
    EXPECT_FALSE(controller.IsProcessingAction());
    EXPECT_TRUE(Blocked());
    controller.DoAction(Shop());  // handed back by the new mode
    // Two requests have run by now, and this one closing report must free the input. The second
    // request may not leave a lock of its own on top of the one kept from the first.
    shopHandler->Report(EGoToActionSpecialResult::None);
    EXPECT_FALSE(Blocked());
}

TEST_F(GoTo, ARequestWithoutAHandlerIsLoggedAndFreesTheInput) {
    Testing::LogCapture log;
    controller.DoAction(std::make_shared<CGoToLeague>());
    EXPECT_THAT(log.Errors(), ElementsAre("Go To handler not found for type:Brinmoor::CGoToLeague"));
    EXPECT_FALSE(controller.IsProcessingAction());
    EXPECT_FALSE(Blocked());

    // A menu that asks first, to leave out a way that has no handler, finds no error logged for it.
    const Testing::LogCapture asked;
    EXPECT_FALSE(controller.HasHandler(CGoToBuilding()));
    EXPECT_TRUE(controller.HasHandler(CGoToShop()));
    EXPECT_THAT(asked.Errors(), testing::IsEmpty());
}

TEST_F(GoTo, AHandlerThatThrowsEndsItsRequestAndTheNextOneRuns) {
    std::vector<EGoToActionSpecialResult> heard;
    controller.OnReport.AddListener(
        Platform::Unowned([&heard](EGoToActionSpecialResult result) { heard.push_back(result); }));
    Testing::LogCapture log;
    shopHandler->throws = true;
    controller.DoAction(Shop());
    // The exception stops inside DoAction: it is logged once, and the caller goes on as after any
    // other request.
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_FALSE(controller.IsProcessingAction());
    EXPECT_FALSE(Blocked());
    // Its hooks hear it fail, as they hear a refused one.
    EXPECT_THAT(heard, ElementsAre(EGoToActionSpecialResult::SimpleTooltipShow));
    controller.DoAction(Vehicle());
    EXPECT_EQ(vehicleHandler->requests.size(), 1u);
}

TEST_F(GoTo, AHandlerThatThrowsAnythingEndsItsRequestAndALateReportOfItChangesNothing) {
    Testing::LogCapture log;
    shopHandler->throwsAnything = true;
    controller.DoAction(Shop());
    EXPECT_THAT(log.Errors(), ElementsAre("Go To handler failed: an unknown error"));
    EXPECT_FALSE(Blocked());
    shopHandler->throwsAnything = false;
    // Keeps the vehicles request open, so that there is a running request which a stray report
    // could end by mistake.
    vehicleHandler->result.reset();
    controller.DoAction(Vehicle());
    ASSERT_TRUE(controller.IsProcessingAction());
    // That request has already ended with its exception. Its callback must not touch the vehicles
    // request, so the controller has to tell whose report it gets and not just that one came.
    shopHandler->Report(EGoToActionSpecialResult::None);  // the thrown request's stored callback
    EXPECT_TRUE(controller.IsProcessingAction());
    EXPECT_TRUE(Blocked());
    vehicleHandler->Report(EGoToActionSpecialResult::None);
    EXPECT_FALSE(Blocked());
}

TEST_F(GoTo, ARequestReportsOnceAndAThrowAfterItsReportLeavesTheNextRequestAlone) {
    std::vector<EGoToActionSpecialResult> heard;
    controller.OnReport.AddListener(
        Platform::Unowned([&heard](EGoToActionSpecialResult result) { heard.push_back(result); }));
    // Twice from one request, as a menu's callback that runs twice would: one sound, one release.
    controller.DoAction(Shop());
    shopHandler->Report(EGoToActionSpecialResult::SimpleTooltipShow);
    // The first report used up the request, so this one reaches neither the listeners nor the
    // lock.
    shopHandler->Report(EGoToActionSpecialResult::None);
    EXPECT_THAT(heard, ElementsAre(EGoToActionSpecialResult::SimpleTooltipShow));

    // A handler that reports, hands on a next request and then throws: the next one keeps its lock and its report.
    Testing::LogCapture log;
    vehicleHandler->result.reset();
    shopHandler->throws = true;
    // Runs inside the shop handler's call. The report comes first, since the vehicles request
    // would otherwise be dropped as overlapping. When the handler then throws, the outer DoAction
    // has to deal with the error while another request is already running.
    shopHandler->beforeThrow = [this] {
        shopHandler->Report(EGoToActionSpecialResult::None);
        controller.DoAction(Vehicle());
    };
    heard.clear();
    controller.DoAction(Shop());
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(controller.IsProcessingAction());
    EXPECT_TRUE(Blocked());
    vehicleHandler->Report(EGoToActionSpecialResult::None);
    // One result from the shop request and one from the vehicles request. The throw adds no
    // tooltip result, because its request had already reported.
    EXPECT_THAT(heard, ElementsAre(EGoToActionSpecialResult::None, EGoToActionSpecialResult::None));
    EXPECT_FALSE(Blocked());

    // One that reports the switch of mode and then throws (the load did not happen) frees the HUD all the same, and
    // ends as a failure.
    shopHandler->beforeThrow = [this] { shopHandler->Report(EGoToActionSpecialResult::GameModeChanged); };
    heard.clear();
    // The handler is still set to throw. A report of a mode switch does not settle the request as
    // other results do: the throw after it still counts, adds a failure report and frees the lock
    // that the switch had kept.
    controller.DoAction(Shop());
    EXPECT_FALSE(controller.IsProcessingAction());
    EXPECT_FALSE(Blocked());
    EXPECT_THAT(heard,
                ElementsAre(EGoToActionSpecialResult::GameModeChanged, EGoToActionSpecialResult::SimpleTooltipShow));
}

TEST_F(GoTo, AWaitThatFailsEndsItsRequestUnlessItHadReported) {
    std::vector<EGoToActionSpecialResult> heard;
    controller.OnReport.AddListener(
        Platform::Unowned([&heard](EGoToActionSpecialResult result) { heard.push_back(result); }));
    Testing::LogCapture log;
    controller.DoAction(Shop());
    // Fails after one frame, and the two frames below are enough to get past that wait. The
    // failure is logged and reported just like a throw from the handler's call itself.
    shopHandler->Wait(true, false);
    RunFrames(2);
    EXPECT_THAT(log.Errors(), ElementsAre("Go To handler failed: no camera"));
    EXPECT_FALSE(controller.IsProcessingAction());
    EXPECT_FALSE(Blocked());
    EXPECT_THAT(heard, ElementsAre(EGoToActionSpecialResult::SimpleTooltipShow));

    // One that had reported leaves the request that runs now alone.
    controller.DoAction(Shop());
    // Reports before its first wait, so the shop request is over and the vehicles request below is
    // accepted. The failure that follows a frame later belongs to the finished request.
    shopHandler->Wait(true, true);
    vehicleHandler->result.reset();
    controller.DoAction(Vehicle());
    RunFrames(2);
    EXPECT_TRUE(controller.IsProcessingAction()) << "the vehicles request still runs";
    vehicleHandler->Report(EGoToActionSpecialResult::None);

    controller.DoAction(Shop());
    shopHandler->Wait(false, false);
    // The wait has started but not ended, so the lock must still be held here.
    EXPECT_TRUE(Blocked());
    RunFrames(2);
    EXPECT_FALSE(Blocked()) << "a wait that ends well reports";
}

TEST_F(GoTo, ARedirectReportsFirstSoItIsNeverDropped) {
    controller.DoAction(Shop());
    // The controller drops what arrives while a request runs. The redirect therefore has to report
    // the old request before it hands on the new one; the other way round, the vehicles handler
    // would receive nothing.
    shopHandler->Redirect(Vehicle());
    EXPECT_EQ(vehicleHandler->requests.size(), 1u);
    EXPECT_FALSE(controller.IsProcessingAction());
}

TEST_F(GoTo, TheActiveModeNeedsNoSwitch) {
    controller.DoAction(Shop());
    EXPECT_TRUE(shopHandler->InCity(Shop()));
    // A switch of mode would have ended this request with a report. As the mode is already active,
    // the handler just gets its answer and carries on.
    EXPECT_TRUE(controller.IsProcessingAction());  // nothing was reported
}

class GoToButtons : public GoTo {
protected:
    // The base fixture is built first, so the controller already has its handlers when the button
    // is given to it. The texts are stored before the button is created, ready for the captions
    // that the setters choose.
    GoToButtons() {
        auto texts = std::make_shared<Platform::TextAsset>();
        texts->text = "\"GoToButton.GoTo\":\"\":\"\":\"Go to\"\n\"Generic.GetMore\":\"\":\"\":\"Get more\"\n"
                      "\"VehicleMenu.Repair\":\"\":\"\":\"Repair\"\n";
        assets.Put(Platform::TextAsset::kind, "Localizations/en", texts);
        button = &Platform::Instantiate(assets
                                            .AddPrefab("GoToButton", R"({
            "RectTransform": {}, "Image": {}, "Button": {}, "CGoToButton": {"buttonText": {"text": "Caption"}},
            "children": {"Caption": {"RectTransform": {}, "Text": {}}}})")
                                            .Require<CGoToButton>());
        button->Init(controller);
    }
    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    CGoToButton* button = nullptr;
};

TEST_F(GoToButtons, ATapBeforeAnyRequestOrWhileBlockedDoesNothing) {
    // No setter has run, so there is no request to send.
    button->GoTo();
    EXPECT_FALSE(controller.IsProcessingAction());
    EXPECT_FALSE(Blocked());

    button->SetGoTo(EShopMenuTab::Vehicles);
    button->BlockGoTo(true);
    button->GoTo();
    EXPECT_TRUE(shopHandler->requests.empty());
    button->BlockGoTo(false);
    // The block only held the tap back and did not clear the request, so the same one goes out
    // without being set again.
    button->GoTo();
    ASSERT_EQ(shopHandler->requests.size(), 1u);
    // The cast to a reference throws if the request is of another class, which fails the test too.
    EXPECT_EQ(dynamic_cast<const CGoToShop&>(*shopHandler->requests[0]).ShopMenuTab, EShopMenuTab::Vehicles);
    button->GoTo();  // while it runs
    EXPECT_EQ(shopHandler->requests.size(), 1u);
}

/// The button hands its request to the controller as it is; one of a class that nothing serves is logged there, and
/// takes no lock.
TEST_F(GoToButtons, ARequestThatNothingServesIsLoggedAndTakesNoLock) {
    // The fixture registers handlers for the shop and for vehicles only, so a building request
    // finds none.
    button->SetGoTo(ServerData::ECityBuildingId::TrainStation, CGoToBuilding::EBuildingFlag::None);
    Testing::LogCapture log;
    button->GoTo();
    EXPECT_THAT(log.Errors(), ElementsAre("Go To handler not found for type:Brinmoor::CGoToBuilding"));
    EXPECT_FALSE(controller.IsProcessingAction());
    EXPECT_FALSE(Blocked());
}

TEST_F(GoToButtons, TheCaptionFollowsTheLatestSetter) {
    button->SetGoTo(ServerData::EMaterialId::Coal, 20);
    EXPECT_EQ(button->Caption(), "Get more");
    // The pointer form of the cast gives null for another class, so this checks that a material
    // leads to a request for missing material.
    EXPECT_NE(dynamic_cast<const CGotoMissingMaterial*>(button->GoToData().get()), nullptr);
    button->SetGoTo(ServerData::EVehicleId::None);
    EXPECT_EQ(button->Caption(), "Repair");
    button->SetGoToContracts(ServerData::EContractType::Vip);
    // The caption goes back from Repair to the general text, so each setter has to write its
    // caption and not rely on the one before.
    EXPECT_EQ(button->Caption(), "Go to");
    EXPECT_EQ(dynamic_cast<const CGoToContracts&>(*button->GoToData()).ContractType, ServerData::EContractType::Vip);
}

}  // namespace
}  // namespace Brinmoor
