/// The dispatch menu's vehicle cards in the real game against its own server: a send, a speed-up and a collection
/// that the warehouse refuses each leave the card whole and ready for the next tap, instead of shrunk to nothing.
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/model/CGoToData.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/dispatch/ui/CDispatchMenuAdButton.h"
#include "game/dispatch/ui/CDispatchMenuBase.h"
#include "game/dispatch/ui/CDispatchMenuGuidance.h"
#include "game/dispatch/ui/CDispatchMenuVehicleItem.h"
#include "game/dispatch/ui/CDispatchersMenu.h"
#include "game/dispatch/ui/CMenuFollowVehicle.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/production/model/data/CPlayerDataMaterials.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/ui/nametags/CUiNameTagContract.h"
#include "game/ui/tutorial/CGoToController.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/CVehicleCardWidgets.h"
#include "game/world/ui/CMaterialMenu.h"
#include "platform/base/Files.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleReliability.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using namespace ServerData;

constexpr Platform::Int2 size{1280, 720};
constexpr const char* truck = "Petercar 351";

/// The live card that shows the vehicle of that name, or null.
CDispatchMenuVehicleItem* CardOf(std::string_view name) {
    for (CDispatchMenuVehicleItem* card :
         Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CDispatchMenuVehicleItem>())
        if (const Platform::Node* label = card->Owner().Find("Body/Name"); label && card->Entry())
            if (const auto* text = label->Get<Platform::Text>(); text && text->GetText() == name)
                return card;
    return nullptr;
}

/// A new player's first contract, up to the confirmation of the truck's send.
std::string ToTheFirstSend() {
    return fmt::format(R"(start tutorial-skipped
tap Bottom/Contracts
tap ContractCard/Holder/Body/Header/Portrait
see "{0}"
wait 1
tap "{0}"
see "Send"
)",
                       truck);
}

/// At full size, drawn, taking taps and free for the next action.
void ExpectWhole(const CDispatchMenuVehicleItem* card, const char* after) {
    ASSERT_NE(card, nullptr) << after;
    EXPECT_EQ(card->Owner().LocalScale(), Platform::Vec3(1)) << after;
    EXPECT_FALSE(card->IsAnimating()) << after;
    EXPECT_FALSE(card->IsProcessingButtonAction()) << after;
    const auto& group = card->Owner().Require<Platform::CanvasGroup>();
    EXPECT_FLOAT_EQ(group.Alpha(), 1) << after;
    EXPECT_TRUE(group.IsInteractable()) << after;
}

/// The first contract's send, confirmed after its load has left the warehouse behind the card's back (as a later
/// answer of the server would have it): the send is refused and the card offers it again.
TEST(DispatchInTheGame, ASendRefusedForWantOfMaterialLeavesTheCardWholeAndTappable) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, ToTheFirstSend(), size));
    const CDispatchMenuVehicleItem* card = CardOf(truck);
    ASSERT_NE(card, nullptr);
    ASSERT_GT(card->AmountOfMaterialForTransport(), 0);
    CMaterialItem& load =
        CBaseGame::Instance()->GetPlayerDataInternal()->Materials().GetMaterialOrCreate(card->Entry()->Material);
    load.Amount.LocalValue = 0;
    load.Amount.ServerValue = 0;

    ASSERT_TRUE(Testing::PlayIn(driver, "tap \"Send\"\nsee \"Not enough in the warehouse.\"\nwait 1\n", size));
    ExpectWhole(CardOf(truck), "the refused send");
    EXPECT_TRUE(Testing::PlayIn(driver, fmt::format("tap \"{0}\"\nsee \"Send\"\n", truck), size));
}

/// A warehouse that a test has filled to the brim: the coal fetched for the water purifier can be neither sped up
/// into it nor collected, and each refusal leaves the card whole with its button offered again.
TEST(DispatchInTheGame, ASpeedUpAndACollectionRefusedByAFullWarehouseLeaveTheCardWhole) {
    const ::Testing::TemporaryFolder folder;
    {
        Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
        ASSERT_TRUE(Testing::PlayIn(driver, "start tutorial-skipped\nquit\n", size));
    }
    Testing::EditStoredPlayer(folder.Path(), [](CTransportUserInfoDto& state) {
        // Far beyond any warehouse, in a material that nothing of the story takes out again.
        std::erase_if(*state.Materials, [](const CMaterialItemDto& held) { return held.Id == EMaterialId::IronOre; });
        state.Materials->push_back({.Id = EMaterialId::IronOre, .Amount = 100000});
        std::erase_if(*state.Currencies, [](const SCurrency& held) { return held.Id == ECurrency::HardCurrency; });
        state.Currencies->push_back({.Id = ECurrency::HardCurrency, .Value = 500});
    });
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver,
                                ToTheFirstSend() + fmt::format(R"(tap "Send"
see "Everything has arrived. Thank you!"
wait 1
tap Panel/Done/Claim
wait 5
tap Bottom/Contracts
tap ContractCard/Holder/Body/Material/Icon
see "Coal mine"
wait 1
tap NeedMoreResourcesMenu/Window/Ways/GoTo
see "{0}"
wait 1
tap "{0}"
wait 1
tap "Fetch"
wait 2
tap Trip/SpeedUp
wait 1
tap Trip/Confirm/Button
see "The warehouse is full."
wait 1
)",
                                                               truck),
                                size));
    ExpectWhole(CardOf(truck), "the refused speed-up");
    ASSERT_TRUE(Testing::PlayIn(driver, "see Trip/SpeedUp\nwait 30\ntap Body/Collect/Button\nwait 1\n", size));
    ExpectWhole(CardOf(truck), "the refused collection");
    EXPECT_TRUE(Testing::PlayIn(driver, "see Body/Collect/Button\nsee \"The warehouse is full.\"\n", size));
}

/// A casual contract that wants more coal than the warehouse holds: the get-more button offers the material, a press
/// tints and sinks that look's own face rather than one that is hidden, and a tap is reported to the analytics.
TEST(DispatchInTheGame, TheGetMoreButtonPressesTheFaceOfTheLookItShows) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, R"(start level12
tap Bottom/Contracts
wait 1
tap Tabs/Casual
wait 1
tap ContractCard/Holder/Body/Header/Portrait
see "Get more"
)",
                                size));
    const std::vector<CDispatchMenuAdButton*> offers =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CDispatchMenuAdButton>();
    const auto shown =
        std::ranges::find_if(offers, [](const CDispatchMenuAdButton* offer) { return offer->IsVisible(); });
    ASSERT_NE(shown, offers.end());
    ASSERT_EQ((*shown)->CurrentState(), CDispatchMenuAdButton::EAdButtonState::Material);
    const auto& button = (*shown)->Owner().Find("Button")->Require<Platform::Button>();
    ASSERT_TRUE(button.targetGraphic);
    EXPECT_EQ(&button.targetGraphic->Owner(), (*shown)->Owner().Find("Button/Face/Material"));
    EXPECT_TRUE(button.targetGraphic->Owner().IsActive());

    ASSERT_TRUE(Testing::PlayIn(driver, "wait 3\ntap \"Get more\"\nsee \"Not enough material\"\n", size));
    const std::optional<std::string> analytics = Platform::Files::Read(folder.Path() / "analytics.jsonl");
    ASSERT_TRUE(analytics);
    EXPECT_THAT(*analytics, testing::HasSubstr("AbtestUximprovementClick"));
}

}  // namespace
}  // namespace Brinmoor

namespace Brinmoor {
namespace {

using namespace ServerData;

constexpr Platform::Int2 guideSize{1280, 720};
constexpr int64_t playStart = 1'748'822'400;  // where the driver's clock starts

/// From the started game to the dispatch menu of the first casual contract.
constexpr const char* toTheCasualContract = R"(tap Bottom/Contracts
wait 1
tap Tabs/Casual
wait 1
tap ContractCard/Holder/Body/Header/Portrait
wait 3
)";

CDispatchForContractMenu* OpenContractMenu() {
    for (CDispatchForContractMenu* menu :
         Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CDispatchForContractMenu>())
        if (menu->IsActive())
            return menu;
    return nullptr;
}

/// A level 12 player who has looked at the casual contract once; the id of that contract.
std::string Level12WithItsCasualContract(const std::filesystem::path& folder) {
    Tools::Driver driver({.dataFolder = folder, .size = guideSize});
    EXPECT_TRUE(Testing::PlayIn(driver, std::string("start level12\n") + toTheCasualContract, guideSize));
    const CDispatchForContractMenu* menu = OpenContractMenu();
    const std::string id = menu ? menu->TargetContract() : std::string();
    EXPECT_TRUE(Testing::PlayIn(driver, "quit\n", guideSize));
    return id;
}

using FArrange = std::function<void(CTransportUserInfoDto&, const std::vector<EVehicleId>& suitable,
                                    const std::vector<EVehicleId>& others)>;

/// Sets out the stored player's trips and fleet, given its vehicles split into those that the contract takes and
/// the rest.
void Arrange(const std::filesystem::path& folder, const std::string& contractId, const FArrange& arrange) {
    Testing::EditStoredPlayer(folder, [&](CTransportUserInfoDto& state) {
        const auto contract = std::ranges::find(state.Contracts->Contracts, contractId, &CContractItemDto::Id);
        ASSERT_NE(contract, state.Contracts->Contracts.end());
        const auto* position = CConfigStatic::ContractsPositions().GetContractPosition(contract->ContractPosition);
        ASSERT_NE(position, nullptr);
        std::vector<EVehicleId> suitable, others;
        for (const CVehicleItemDto& vehicle : state.Vehicles->Vehicles) {
            const bool takes = (CConfigStatic::Vehicles().GetVehicle(vehicle.Id)->Type & position->AcceptedTransport) !=
                               ETransportType::None;
            (takes ? suitable : others).push_back(vehicle.Id);
        }
        ASSERT_FALSE(suitable.empty());
        ASSERT_FALSE(others.empty());
        arrange(state, suitable, others);
    });
}

/// Puts the next free stored dispatcher on a coal trip with the vehicle, to be back at `end`.
void SendOnTrip(CTransportUserInfoDto& state, EVehicleId vehicle, int64_t end) {
    for (CDispatcherItemDto& dispatcher : *state.Dispatchers)
        if (dispatcher.Status == EDispatcherStatus::Free) {
            dispatcher.Status = EDispatcherStatus::GoForMaterial;
            dispatcher.Material = EMaterialId::Coal;
            dispatcher.Vehicle = vehicle;
            dispatcher.TransportedMaterialAmount = 4;
            dispatcher.StartTime = end - 7200;
            dispatcher.CompletionTime = end;
            return;
        }
    FAIL() << "no dispatcher is left for the trip";
}

/// Vuzir tells why nothing can go to the contract: every dispatcher out with loads waiting or all on the road, no
/// vehicle of a kind that the contract takes, or those vehicles all on the road with a countdown to the first of them
/// that returns. The line under a lowered guide says that no dispatcher is free.
TEST(DispatchInTheGame, TheGuideSaysWhyNothingCanBeSentAndWhatComesNext) {
    struct SCase {
        const char* name;
        FArrange arrange;
        const char* message;
        bool countdown;
        bool dispatchersWanted;
        const char* countdownStart;
        /// The line under the guide, none while the guide stands above the menu.
        const char* hint;
    };
    const SCase cases[] = {
        {"everyone out, a load waiting",
         [](CTransportUserInfoDto& state, const auto& suitable, const auto& others) {
             std::vector<EVehicleId> all = suitable;
             all.insert(all.end(), others.begin(), others.end());
             for (size_t i = 0; i < all.size(); ++i)
                 SendOnTrip(state, all[i], i == 0 ? playStart - 60 : playStart + 3600);
             ASSERT_TRUE(std::ranges::none_of(*state.Dispatchers, [](const CDispatcherItemDto& dispatcher) {
                 return dispatcher.Status == EDispatcherStatus::Free;
             })) << "as many vehicles as dispatchers";
         },
         "DispatchForContractMenu.DispatchersBusyMessage", false, true, nullptr,
         "DispatchMenu.PlayerHints.NotEnoughDispatchers"},
        {"everyone on the road",
         [](CTransportUserInfoDto& state, const auto& suitable, const auto& others) {
             std::vector<EVehicleId> all = suitable;
             all.insert(all.end(), others.begin(), others.end());
             for (size_t i = 0; i < all.size(); ++i)
                 SendOnTrip(state, all[i], playStart + 600 + 600 * int64_t(i));
         },
         "DispatchForContractMenu.DispatchersBusyMessage", true, false, "Next dispatcher free in 9m",
         "DispatchMenu.PlayerHints.NotEnoughDispatchers"},
        {"no vehicle of the kind",
         [](CTransportUserInfoDto& state, const auto& suitable, const auto&) {
             std::erase_if(state.Vehicles->Vehicles, [&](const CVehicleItemDto& vehicle) {
                 return std::ranges::count(suitable, vehicle.Id) > 0;
             });
         },
         "DispatchForContractMenu.VehicleTypeNotFound", false, false, nullptr, nullptr},
        {"all of the kind on the road",
         [](CTransportUserInfoDto& state, const auto& suitable, const auto& others) {
             // The other kind comes back first, but the countdown waits for a vehicle that the contract takes.
             SendOnTrip(state, others.front(), playStart + 600);
             for (size_t i = 0; i < suitable.size(); ++i)
                 SendOnTrip(state, suitable[i], playStart + 1800 + 1800 * int64_t(i));
         },
         "DispatchForContractMenu.VehiclesCurrentlyNotAvailable", true, false, "Next dispatcher free in 29m", nullptr},
    };
    const ::Testing::TemporaryFolder played;
    const std::string contractId = Level12WithItsCasualContract(played.Path());
    ASSERT_FALSE(contractId.empty());
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ::Testing::TemporaryFolder folder;
        std::filesystem::copy(played.Path(), folder.Path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        Arrange(folder.Path(), contractId, c.arrange);
        Tools::Driver driver({.dataFolder = folder.Path(), .size = guideSize});
        ASSERT_TRUE(Testing::PlayIn(driver, std::string("start tutorial-skipped\n") + toTheCasualContract, guideSize));
        const CDispatchForContractMenu* menu = OpenContractMenu();
        ASSERT_NE(menu, nullptr);
        const CDispatchForContractStateMessenger& guide = *menu->StateMessenger();
        EXPECT_TRUE(guide.IsPanelShown());
        EXPECT_EQ(guide.MessageKey(), c.message);
        EXPECT_EQ(guide.IsCountdownShown(), c.countdown);
        EXPECT_EQ(guide.RequestTween(), c.dispatchersWanted) << "the dispatchers button asks for attention";
        EXPECT_FALSE(guide.IsClaimShown());
        if (c.countdownStart) {
            const auto* text = guide.Owner().Find("Panel/Vuzir/Next/Text")->Get<Platform::Text>();
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(text->GetText().starts_with(c.countdownStart)) << text->GetText();
        }
        const CDispatchMenuPlayerHints& hints = *menu->PlayerHints();
        EXPECT_EQ(hints.IsShown(), c.hint != nullptr);
        if (c.hint)
            EXPECT_EQ(hints.ShownKey(), c.hint);
    }
}

/// The camera brings the contract's tag to the middle of the screen as the menu opens: the hint line above the strip
/// stands below it, on a screen of the usual shape, and leaves the whole tag in view.
TEST(DispatchInTheGame, TheHintLineLeavesTheContractsTagInView) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = guideSize});
    ASSERT_TRUE(Testing::PlayIn(driver, std::string("start level12\n") + toTheCasualContract + "wait 2\n", guideSize));
    CDispatchForContractMenu* menu = OpenContractMenu();
    ASSERT_NE(menu, nullptr);
    CDispatchMenuPlayerHints& hints = *menu->PlayerHints();
    ASSERT_TRUE(hints.IsShown());
    CUiNameTagContract* tag = nullptr;
    for (CUiNameTagContract* each : Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CUiNameTagContract>())
        if (each->ContractId() == menu->TargetContract() && each->Owner().IsActive())
            tag = each;
    ASSERT_NE(tag, nullptr) << "the contract's tag is on the map";
    const auto onScreen = [](Platform::Node& node) {
        const Platform::RectTransform& rect = Platform::RectTransform::Of(node);
        return rect.ScreenBounds(rect.GetRect(), nullptr);
    };
    const std::optional<Platform::Rect> line = onScreen(hints.Owner());
    const std::optional<Platform::Rect> shown = onScreen(tag->Owner());
    ASSERT_TRUE(line && shown);
    const bool apart = line->Max().y <= shown->Min().y || shown->Max().y <= line->Min().y ||
                       line->Max().x <= shown->Min().x || shown->Max().x <= line->Min().x;
    EXPECT_TRUE(apart) << "the hint line (" << line->Min().x << ", " << line->Min().y << ") to (" << line->Max().x
                       << ", " << line->Max().y << ") covers the tag (" << shown->Min().x << ", " << shown->Min().y
                       << ") to (" << shown->Max().x << ", " << shown->Max().y << ")";
    ASSERT_TRUE(Testing::PlayIn(driver, "shot dispatch-hint-tag\n", guideSize));
}

/// A time-limited dispatcher that runs out while the menu is open changes no vehicle, yet the guide and the hint turn
/// at once: the last free dispatcher has gone.
TEST(DispatchInTheGame, ATimeLimitedDispatcherRunningOutWhileTheMenuIsOpenTurnsTheGuideAtOnce) {
    constexpr int64_t runsOut = playStart + 60;
    const ::Testing::TemporaryFolder folder;
    const std::string contractId = Level12WithItsCasualContract(folder.Path());
    ASSERT_FALSE(contractId.empty());
    Arrange(folder.Path(), contractId, [](CTransportUserInfoDto& state, const auto& suitable, const auto& others) {
        // Every vehicle but one that the contract takes is out, which leaves one dispatcher: Jacob, for a minute.
        for (EVehicleId vehicle : others)
            SendOnTrip(state, vehicle, playStart + 3600);
        for (size_t i = 1; i < suitable.size(); ++i)
            SendOnTrip(state, suitable[i], playStart + 3600);
        const auto free = std::ranges::find(*state.Dispatchers, EDispatcherStatus::Free, &CDispatcherItemDto::Status);
        ASSERT_NE(free, state.Dispatchers->end());
        *free = {.Id = EDispatcher::Jacob, .Status = EDispatcherStatus::Free, .ExpirationTime = runsOut};
    });
    Tools::Driver driver({.dataFolder = folder.Path(), .size = guideSize});
    ASSERT_TRUE(Testing::PlayIn(driver, std::string("start tutorial-skipped\n") + toTheCasualContract, guideSize));
    const CDispatchForContractMenu* menu = OpenContractMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_LT(menu->Dispatchers().Now(), runsOut) << "the menu opens before Jacob leaves";
    const CDispatchForContractStateMessenger& guide = *menu->StateMessenger();
    const CDispatchMenuPlayerHints& hints = *menu->PlayerHints();
    EXPECT_NE(guide.MessageKey(), "DispatchForContractMenu.DispatchersBusyMessage");

    ASSERT_TRUE(Testing::PlayIn(driver, fmt::format("wait {}\n", runsOut - menu->Dispatchers().Now() + 1), guideSize));
    ASSERT_EQ(OpenContractMenu(), menu);
    EXPECT_EQ(guide.MessageKey(), "DispatchForContractMenu.DispatchersBusyMessage");
    EXPECT_TRUE(hints.IsShown());
    EXPECT_EQ(hints.ShownKey(), "DispatchMenu.PlayerHints.NotEnoughDispatchers");
}

using Testing::Service;

/// A player past the levels that open reliability and evolution, whose vehicles are all at their plain maximum
/// capacity with two stars: the card of the one sent shows its stars and the tag that offers evolving, and the send
/// raises a toast over it with the reliability that the trip costs. Two toasts wait in the menu before any send.
TEST(DispatchInTheGame, ACardShowsItsStarsAndTagAndASendRaisesTheReliabilityToast) {
    const ::Testing::TemporaryFolder folder;
    {
        Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
        ASSERT_TRUE(Testing::PlayIn(driver, "start level100\nquit\n", size));
    }
    Testing::EditStoredPlayer(folder.Path(), [](CTransportUserInfoDto& state) {
        ASSERT_GE(state.Progress->LastSeenLevel, CConfigStaticVehicleReliability::VehicleReliabilityUnlockLevel());
        ASSERT_GE(state.Progress->LastSeenLevel, CConfigStaticVehicleEvolution::MinEvolutionLevel);
        for (CVehicleItemDto& vehicle : state.Vehicles->Vehicles) {
            vehicle.CurrentCapacity = CConfigStatic::Vehicles().GetMaxCapacity(vehicle.Id);
            vehicle.StarsCount = 2;
            vehicle.Reliability = 1;
        }
        // Enough of whatever the contracts want, so that every card can be sent.
        for (const CContractItemDto& contract : state.Contracts->Contracts) {
            std::erase_if(*state.Materials,
                          [&](const CMaterialItemDto& held) { return held.Id == contract.MaterialToTransport; });
            state.Materials->push_back({.Id = contract.MaterialToTransport, .Amount = 500});
        }
    });
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, std::string("start tutorial-skipped\n") + toTheCasualContract, size));
    CDispatchForContractMenu* menu = OpenContractMenu();
    ASSERT_NE(menu, nullptr);
    const CUiVehicleDurabilityDecreaseManager* toasts = menu->DurabilityDecreaseManager();
    ASSERT_NE(toasts, nullptr);
    ASSERT_NE(toasts->Pool(), nullptr);
    EXPECT_EQ(toasts->Pool()->FreeCount(), 2u);
    // The world scene's toasts, on a canvas drawn over the menus'.
    const auto* toastCanvas = toasts->Owner().GetInParents<Platform::Canvas>();
    const auto* menuCanvas = menu->Owner().GetInParents<Platform::Canvas>();
    ASSERT_TRUE(toastCanvas && menuCanvas);
    EXPECT_NE(toastCanvas, menuCanvas);
    EXPECT_GT(toastCanvas->sortingOrder, menuCanvas->sortingOrder);

    CDispatchMenuVehicleItem* card = nullptr;
    for (CDispatchMenuVehicleItem* shown :
         Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CDispatchMenuVehicleItem>())
        if (shown->Entry() && shown->Entry()->IsRelevant && shown->Entry()->VehicleDecorator &&
            shown->Entry()->VehicleState() == EVehicleState::Free && shown->AmountOfMaterialForTransport() > 0) {
            card = shown;
            break;
        }
    ASSERT_NE(card, nullptr) << "a free card that the contract takes";
    const auto* stars = card->Owner().GetInChildren<CVehicleDetailEvolutionStars>(Platform::Search::IncludeInactive);
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(stars->Owner().IsActive());
    EXPECT_EQ(stars->FilledStars(), 2);
    const auto* tag =
        card->Owner().GetInChildren<CVehiclesMenuButtonStateController>(Platform::Search::IncludeInactive);
    ASSERT_NE(tag, nullptr);
    EXPECT_TRUE(tag->Owner().IsActive());
    // At the plain maximum with stars still to earn, the next step is evolving.
    EXPECT_TRUE(tag->IsUpgradeShown());
    const auto* label = card->Owner().Find("Body/Carry/Vehicle/Upgrade/Label")->Get<Platform::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Evolve");
    const auto* name = card->Owner().Find("Body/Name")->Get<Platform::Text>();
    ASSERT_NE(name, nullptr);

    const CPlayerDataVehicleDecorator& vehicle = *card->Entry()->VehicleDecorator;
    const CContractDecoratorPtr contract = Service<CPlayerDataContractsManager>().GetContract(menu->TargetContract());
    ASSERT_NE(contract, nullptr);
    const double loss = vehicle.GetDurabilityDecreaseAmount(vehicle.VehicleRegion(), false, contract->Contract->Type);
    ASSERT_GT(loss, 0);
    ASSERT_TRUE(
        Testing::PlayIn(driver, fmt::format("tap \"{0}\"\ntap Send/Button\nwait 0.4\n", name->GetText()), size));
    ASSERT_EQ(toasts->Pool()->UsedItems().size(), 1u);
    const CUiVehicleDurabilityDecreaseTemplate& toast = *toasts->Pool()->UsedItems().front();
    EXPECT_TRUE(toast.Owner().IsActive());
    EXPECT_EQ(toast.Text()->GetText(), CUiVehicleDurabilityDecreaseManager::FormatDecrease(loss));
    EXPECT_TRUE(Testing::PlayIn(driver, fmt::format("see \"{0}\"\nwait 1.5\n", toast.Text()->GetText()), size));
    EXPECT_TRUE(toasts->Pool()->UsedItems().empty()) << "the toast went back to the pool";
    EXPECT_EQ(toasts->Pool()->FreeCount(), 2u);
}

/// The league is over: its contracts can no longer be collected, while a story contract still can.
TEST(DispatchInTheGame, ALockedLeagueGreysTheClaimOfALeagueContractOnly) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(
        Testing::PlayIn(driver, ToTheFirstSend() + "tap \"Send\"\nsee \"Everything has arrived. Thank you!\"\n", size));
    CBaseGame::Instance()->GetPlayerDataInternal()->League().LeagueLockTime = 0;
    ASSERT_TRUE(Service<CPlayerDataLeagueManager>().IsLeagueLocked());
    CDispatchForContractMenu* menu = OpenContractMenu();
    ASSERT_NE(menu, nullptr);
    menu->SetMenuData(EVehicleId::None, true);
    const CDispatchForContractStateMessenger& guide = *menu->StateMessenger();
    EXPECT_TRUE(guide.IsClaimShown());
    EXPECT_TRUE(guide.IsClaimActive()) << "a story contract";

    // The same delivery as a league contract.
    CPlayerDataContractsManager& contracts = Service<CPlayerDataContractsManager>();
    const CContractItem& story = *contracts.GetContract(menu->TargetContract())->Contract;
    CContractItemDto league{.Id = "league",
                            .Type = EContractType::League,
                            .Customer = story.Customer,
                            .Region = story.Region,
                            .MaterialToTransport = story.MaterialToTransport,
                            .InitialMaterialAmount = story.InitialMaterialAmount,
                            .RemainingMaterialAmount = 0,
                            .TravelTime = story.TravelTime,
                            .ContractPosition = story.ContractPosition};
    ASSERT_NE(contracts.AddContract(league), nullptr);
    CDispatchMenuTargets::Of(*menu->Manager()).Target<std::string>() = league.Id;
    menu->SetMenuData(EVehicleId::None, true);
    EXPECT_TRUE(guide.IsClaimShown());
    EXPECT_FALSE(guide.IsClaimActive()) << "a league contract";
    EXPECT_TRUE(Testing::PlayIn(
        driver, "tap Panel/Done/Claim\nsee \"The league is over, so this can no longer be collected.\"\n", size));
    EXPECT_NE(contracts.GetContract(league.Id), nullptr) << "nothing collected";
}

/// A contract discarded while its dispatch menu is open leaves nothing to send for: the materials menu takes the
/// menu's place.
TEST(DispatchInTheGame, AContractGoneWhileItsMenuIsOpenGivesWayToTheMaterials) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = guideSize});
    ASSERT_TRUE(Testing::PlayIn(driver, std::string("start level12\n") + toTheCasualContract, guideSize));
    CDispatchForContractMenu* menu = OpenContractMenu();
    ASSERT_NE(menu, nullptr);
    Service<CPlayerDataContractsManager>().RemoveContract(menu->TargetContract(), true);
    menu->SetMenuData(EVehicleId::None, true);
    ASSERT_TRUE(Testing::PlayIn(driver, "wait 2\n", guideSize));
    EXPECT_EQ(OpenContractMenu(), nullptr);
    const std::vector<CMaterialMenu*> materials =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CMaterialMenu>();
    EXPECT_TRUE(std::ranges::any_of(materials, [](const CMaterialMenu* shown) { return shown->IsActive(); }));
}

/// A request for the dispatchers menu whose menu is closed again before it has finished opening still reports,
/// so that the next request is not refused as one still under way.
TEST(DispatchInTheGame, AGoToTheDispatchersReportsAlsoWhenTheMenuClosesBeforeItOpened) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, "start tutorial-skipped\nwait 1\n", size));
    CGoToController& goTo = Service<CGoToController>();
    ASSERT_FALSE(goTo.IsProcessingAction());
    goTo.DoAction(std::make_shared<CGoToDispatchers>());
    ASSERT_TRUE(Testing::PlayIn(driver, "wait 0.05\n", size));
    CMenuManagerGlobal& menus = Service<CMenuManagerGlobal>();
    const std::vector<CDispatchersMenu*> shown =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CDispatchersMenu>();
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown.front()->MenuState(), OrvelEngine::EMenuState::Opening);
    menus.CloseMenu(int(EGlobalMenuId::Dispatchers));
    ASSERT_TRUE(Testing::PlayIn(driver, "wait 2\n", size));
    EXPECT_NE(shown.front()->MenuState(), OrvelEngine::EMenuState::Opened);
    EXPECT_FALSE(goTo.IsProcessingAction());
}

/// The text that a node below `owner` shows, or "" without one.
std::string TextAt(const Platform::Component& owner, std::string_view path) {
    const Platform::Node* node = owner.Owner().Find(path);
    const auto* text = node ? node->Get<Platform::Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

/// The shown row of the dispatchers menu, or null.
CDispatchersMenuItem* ShownDispatcherRow() {
    for (CDispatchersMenuItem* row : Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CDispatchersMenuItem>())
        if (row->Dispatcher())
            return row;
    return nullptr;
}

/// A level 12 player sends the train to the casual contract, for an hour's trip, and looks at it in the dispatchers
/// menu: the row's countdown keeps time with the HUD button's beside it, second by second. Once the contract has
/// gone, the row still shows the trip, but no customer.
TEST(DispatchInTheGame, ADispatchersRowKeepsTimeWithTheHudAndLosesTheCustomerOfAGoneContract) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, R"(start level12
tap Bottom/Contracts
wait 1
tap Tabs/Casual
wait 1
tap ContractCard/Holder/Body/Material/Icon
see NeedMoreResourcesMenu/Window/Ways/Pay
wait 1
tap NeedMoreResourcesMenu/Window/Ways/Pay
wait 2
gone NeedMoreResourcesMenu/Window
tap ContractCard/Holder/Body/Buttons/GoTo
see "Pere Marquette 1225"
wait 2
tap "Pere Marquette 1225"
wait 1
tap Send/Button
wait 2
tap Side/Close
wait 1
tap Hud/Left/Dispatchers
see DispatcherRow/Running/Time
wait 2
)",
                                size));
    const std::vector<CDispatchersMenuButton*> buttons =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CDispatchersMenuButton>();
    ASSERT_EQ(buttons.size(), 1u);
    const CDispatchersMenuButton& hud = *buttons.front();
    CDispatchersMenuItem* row = ShownDispatcherRow();
    ASSERT_NE(row, nullptr);
    const std::string first = TextAt(*row, "Running/Time");
    EXPECT_EQ(first, TextAt(hud, "Time/Text"));
    ASSERT_TRUE(Testing::PlayIn(driver, "wait 3\n", size));
    EXPECT_NE(TextAt(*row, "Running/Time"), first) << "the row counts down";
    EXPECT_EQ(TextAt(*row, "Running/Time"), TextAt(hud, "Time/Text"));

    const Platform::Node* customer = row->Owner().Find("Delivery/Customer");
    ASSERT_NE(customer, nullptr);
    EXPECT_TRUE(customer->IsActiveSelf());
    ASSERT_TRUE(row->Dispatcher()->AssignedContract());
    Service<CPlayerDataContractsManager>().RemoveContract(*row->Dispatcher()->AssignedContract(), true);
    ASSERT_TRUE(
        Testing::PlayIn(driver, "back\nwait 1\ntap Hud/Left/Dispatchers\nsee DispatcherRow/Running/Time\n", size));
    row = ShownDispatcherRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextAt(*row, "Delivery/Amount"), "8") << "the load is still on its way";
    EXPECT_FALSE(row->Owner().Find("Delivery/Customer")->IsActiveSelf());

    // A row gone back to the pool shows no trip, and a late tap on its Collect finds nothing to collect.
    row->OnRecycle();
    row->button_Collect();
    EXPECT_EQ(row->Dispatcher(), nullptr);
}

/// The follow menu over a vehicle that the player does not own: its inspect button sells it through the day's offer
/// that gives it, which the store's test purchase buys from the crate opening; with no such offer there is nothing to
/// sell, and the menu stays open over the vehicle, the HUD still out of the way.
TEST(DispatchInTheGame, InspectingAVehicleSellsItThroughTheDaysOfferOrLeavesTheFollowMenuOpen) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, "start tutorial-skipped\nwait 1\n", size));
    // Two vehicles that the new player does not own: one that none of the day's offers gives, and one that one does.
    const CPlayerDataVehiclesManager& fleet = Service<CPlayerDataVehiclesManager>();
    const CPlayerDataStoreManager& store = Service<CPlayerDataStoreManager>();
    EVehicleId unsold{}, sold{};
    for (const CConfigStaticVehicleItem* vehicle : CConfigStatic::Vehicles().GetAllVehicleItems())
        if (!fleet.ContainsVehicle(vehicle->VehicleId))
            (CMenuFollowVehicle::GetSpecialOffer(store, vehicle->VehicleId) == EProductId::None ? unsold : sold) =
                vehicle->VehicleId;
    ASSERT_NE(unsold, EVehicleId{});
    ASSERT_NE(sold, EVehicleId{}) << "an offer of the day gives a vehicle";

    CMenuManagerGlobal& menus = Service<CMenuManagerGlobal>();
    const auto inspect = [&](EVehicleId vehicle, std::string_view allowed) {
        menus.OpenFollowVehicle(vehicle);
        EXPECT_TRUE(Testing::PlayIn(driver,
                                    fmt::format(R"(see FollowVehicleMenu/Panel/InfoPremium/Inspect
gone Bottom/Contracts
wait 1
{0}
tap FollowVehicleMenu/Panel/InfoPremium/Inspect
wait 1
)",
                                                allowed),
                                    size));
    };
    inspect(unsold, "");
    EXPECT_EQ(menus.FollowVehicleMenuShows(), unsold) << "nothing to sell";
    EXPECT_TRUE(
        Testing::PlayIn(driver, "see FollowVehicleMenu/Panel/InfoPremium/Inspect\ngone Bottom/Contracts\n", size));

    // The offer's vehicle is sold from its showcase in the crate opening, for real money through the store's sheet.
    const EProductId offer = CMenuFollowVehicle::GetSpecialOffer(store, sold);
    inspect(sold, "");
    EXPECT_EQ(menus.FollowVehicleMenuShows(), EVehicleId::None) << "off to the showcase that sells it";
    EXPECT_TRUE(Testing::PlayIn(
        driver,
        "see Bottom/Claim\nwait 1\ntap Bottom/Claim\nsee \"Test purchase\"\ntap \"Pay\"\ngone \"Test purchase\"\n"
        "see FilmOverlay/Vehicle/Skip\nwait 1\ntap FilmOverlay/Vehicle/Skip\nsee \"Collect\"\ntap \"Collect\"\nwait "
        "3\n",
        size));
    EXPECT_TRUE(fleet.ContainsVehicle(sold));
    EXPECT_FALSE(store.IsSpecialOfferAvailable(offer)) << "the offer is bought";
}

}  // namespace
}  // namespace Brinmoor
