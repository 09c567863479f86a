/// The evolution panel of the vehicle detail card in the real game against its own server: the burst over the star
/// just earned plays once, and only after the dialog has gone; the upgrade that brings a vehicle to its full capacity
/// opens the panel's lock with its animation; and no star pulses while the panel is locked.
#include "engine/core/tweens/CTweener.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/effects/CUiLockAnim.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/detail/CVehicleDetailItemTemplate.h"
#include "game/vehicles/ui/detail/CVehicleDetailMenu.h"
#include "game/vehicles/ui/evolution/CVehicleDetailEvolution.h"
#include "game/vehicles/ui/evolution/CVehicleDetailEvolutionParts.h"
#include "game/vehicles/ui/evolution/CVehicleDetailEvolutionStars.h"
#include "game/vehicles/ui/menu/CVehiclesMenu.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "server/player/Balances.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleUpgrades.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Brinmoor {
namespace {

using namespace ServerData;

// The first run, the main one and each script played share this size.
constexpr Platform::Int2 size{1280, 720};

// `front()` needs at least one manager on the stage, so this may be called only once `Start` has
// brought the game up.
CMenuManagerGlobal& GlobalMenus() {
    return *Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CMenuManagerGlobal>().front();
}

// A test calls `Start`, then `Open`, which fills `menu` and `panel`, and after that plays scripts
// and reads the state between them. The helpers that read the panel dereference it unchecked, so
// they must not be used before `Open`.
class EvolutionInTheGame : public ::testing::Test {
protected:
    /// A player of `preset` whose stored state `edit` changes before the game starts.
    void Start(std::string_view preset, const std::function<void(CTransportUserInfoDto&)>& edit = {}) {
        // An edit needs a stored player to work on. A first game therefore starts the preset and
        // quits, and the edit changes what it left in the folder. That driver ends with this
        // block, before the main one opens the same folder.
        if (edit) {
            Tools::Driver first({.dataFolder = folder.Path(), .size = size});
            ASSERT_TRUE(Testing::PlayIn(first, fmt::format("start {}\nquit\n", preset), size));
            Testing::EditStoredPlayer(folder.Path(), edit);
        }
        driver.emplace(Tools::DriveOptions{.dataFolder = folder.Path(), .size = size});
        // After an edit the preset is not named again, so that the game goes on with the player
        // stored in the folder.
        ASSERT_TRUE(Play(fmt::format("start {}\nwait 1\n", edit ? "" : preset)));
    }
    bool Play(std::string text) { return Testing::PlayIn(*driver, std::move(text), size); }

    /// Opens the detail on `vehicle` as the vehicles menu does.
    void Open(EVehicleId vehicle) {
        GlobalMenus().Open<SOpenVehicleDetailMenu>(vehicle, nullptr);
        // The second of waiting lets the menu finish opening; its state is checked for `Opened`
        // just below.
        ASSERT_TRUE(Play("wait 1\n"));
        menu = GlobalMenus().GetExistingMenu<CVehicleDetailMenu>(int(EGlobalMenuId::VehicleDetail));
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->MenuState(), OrvelEngine::EMenuState::Opened);
        panel = menu->ActiveTemplate()->Owner().GetInChildren<CVehicleDetailEvolution>();
        ASSERT_NE(panel, nullptr);
    }

    /// The evolution preset's vehicle with two stars, ready for its third.
    static EVehicleId TwoStars(const CTransportUserInfoDto& state) {
        // The result is dereferenced without a check for the end, so the state must hold a vehicle
        // with exactly two stars.
        return std::ranges::find(state.Vehicles->Vehicles, 2, &CVehicleItemDto::StarsCount)->Id;
    }
    static CPlayerDataVehiclesManager& Vehicles() { return Testing::Service<CPlayerDataVehiclesManager>(); }
    static EVehicleId OwnedWithStars(int stars) {
        for (const EVehicleId id : Vehicles().GetAllVehicleIds())
            if (Vehicles().GetVehicle(id)->StarsCount() == stars)
                return id;
        // Reached when no owned vehicle has that many stars. Callers check for `None` before they
        // open anything.
        return EVehicleId::None;
    }

    // The indices count from zero, so {2} means that the third star alone pulses.
    std::vector<int> Pulsing() const {
        std::vector<int> pulsing;
        const auto& stars = panel->Stars().Stars();
        for (size_t index = 0; index < stars.size(); ++index)
            if (stars[index]->IsPulsing())
                pulsing.push_back(int(index));
        return pulsing;
    }
    bool LockShown() const { return panel->UnlockGraphics().Owner().Find("State")->IsActiveSelf(); }
    // Inactive nodes are searched as well, so the padlock is found even while the lock's graphics
    // are hidden.
    const CUiLockAnim& Padlock() const {
        return *panel->UnlockGraphics().Owner().GetInChildren<CUiLockAnim>(Platform::Search::IncludeInactive);
    }
    std::string LockText() const {
        return panel->UnlockGraphics().Owner().Find("State/Text")->Require<Platform::Text>().GetText();
    }

    ::Testing::TemporaryFolder folder;
    // Built only in `Start`, after any edit of the stored player. It is declared after `folder`
    // and so destroyed before it, which keeps the folder in place until the game has ended.
    std::optional<Tools::Driver> driver;
    CVehicleDetailMenu* menu = nullptr;
    CVehicleDetailEvolution* panel = nullptr;
};

TEST_F(EvolutionInTheGame, TheBurstPlaysOnceOnTheStarJustEarnedAndOnlyAfterTheDialogHasGone) {
    Start("evolution-ready");
    const EVehicleId vehicle = OwnedWithStars(2);
    ASSERT_NE(vehicle, EVehicleId::None);
    Open(vehicle);
    const CVehicleDetailEvolutionStars& stars = panel->Stars();
    ASSERT_NE(stars.ParticlePlayer(), nullptr);
    EXPECT_EQ(Pulsing(), std::vector<int>{2}) << "the third star, next to earn";

    // The wait after the confirm is kept very short: the third star must already be counted while
    // the dialog is still closing. A longer one could miss the moment when the effects are ready
    // but not yet playing.
    ASSERT_TRUE(Play("tap Evolution/Evolve\nsee VehicleEvolutionMenu/Window\nwait 0.5\n"
                     "tap VehicleEvolutionMenu/Window/Confirm\nwait 0.05\n"));
    EXPECT_EQ(Vehicles().GetVehicle(vehicle)->StarsCount(), 3);
    EXPECT_TRUE(stars.EvolveEffectsReady());
    EXPECT_FALSE(stars.ParticlePlayer()->IsPlaying()) << "the dialog still closes over the card";

    ASSERT_TRUE(Play("gone VehicleEvolutionMenu/Window\nwait 0.1\n"));
    EXPECT_TRUE(stars.ParticlePlayer()->IsPlaying());
    EXPECT_LT(glm::distance(stars.ParticlePlayer()->Owner().Position(), stars.Stars()[2]->Owner().Position()), 0.01f)
        << "over the star just earned";
    // Playing the burst uses up the readiness, which is what keeps the next closing of the dialog
    // from bursting again.
    EXPECT_FALSE(stars.EvolveEffectsReady());
    EXPECT_EQ(stars.FilledStars(), 4) << "the three earned and the fourth, previewed";
    EXPECT_EQ(Pulsing(), std::vector<int>{3});

    // The dialog opened and closed again, with nothing evolved, bursts no more.
    const Platform::ParticleSystem& burst = stars.ParticlePlayer()->Owner().Require<Platform::ParticleSystem>();
    // Shows that the particle count does rise with a burst, so that the zero at the end means
    // something.
    EXPECT_GT(burst.ParticleCount(), 0);
    // The particles must be gone before the dialog is opened again, or leftovers would look like a
    // second burst.
    ASSERT_TRUE(Play("wait 2\n"));
    ASSERT_EQ(burst.ParticleCount(), 0) << "the stars of the burst have flown";
    ASSERT_TRUE(Play("tap Evolution/Evolve\nsee VehicleEvolutionMenu/Window\nwait 0.5\n"
                     "tap VehicleEvolutionMenu/Window/Close\ngone VehicleEvolutionMenu/Window\nwait 0.1\n"));
    EXPECT_EQ(burst.ParticleCount(), 0);
    EXPECT_EQ(Vehicles().GetVehicle(vehicle)->StarsCount(), 3);
}

// Past its upgrades a vehicle counts as free to upgrade: the card's upgrade button, hidden with its area, keeps its
// pulse. A second call for the evolve button's pulse while one runs pulses it anew.
TEST_F(EvolutionInTheGame, PastItsUpgradesTheButtonPulsesAndEachEvolvePulseRequestPulsesAnew) {
    Start("evolution-ready");
    const EVehicleId vehicle = OwnedWithStars(2);
    ASSERT_NE(vehicle, EVehicleId::None);
    Open(vehicle);
    const CPlayerDataVehicleDecorator& owned = *Vehicles().GetVehicle(vehicle);
    // Two limits are at work: the capacity has reached the one from the config but is still below
    // the vehicle's own `GetMaxCapacity`.
    ASSERT_GE(owned.GetCurrentCapacity(), CConfigStatic::Vehicles().GetMaxCapacity(vehicle));
    ASSERT_LT(owned.GetCurrentCapacity(), owned.GetMaxCapacity()) << "the card shows the price part";
    EXPECT_FALSE(menu->ActiveTemplate()->UpgradeAreaShown());
    EXPECT_TRUE(menu->ActiveTemplate()->Owner().Find("Upgrade/Button")->Require<OrvelEngine::CTweener>().IsTweening());

    const CVehicleDetailEvolutionButton& evolve = panel->EvolveButton();
    // The first request is made at 0 s and the second at 0.5 s. The pulse still runs at 1 s and
    // has stopped by 1.5 s. Had the second request been ignored, the pulse would have ended with
    // the first one's punches.
    menu->PulseEvolveButton();
    ASSERT_TRUE(Play("wait 0.5\n"));
    ASSERT_TRUE(evolve.IsPulsing());
    menu->PulseEvolveButton();
    ASSERT_TRUE(Play("wait 0.5\n"));
    EXPECT_TRUE(evolve.IsPulsing()) << "the second request's two punches run on past the first's";
    ASSERT_TRUE(Play("wait 0.5\n"));
    EXPECT_FALSE(evolve.IsPulsing());
}

TEST_F(EvolutionInTheGame, TheUpgradeToFullCapacityOpensTheLockWithItsAnimationAndNoStarPulsesBefore) {
    // Above the evolution's level, the two-star vehicle one upgrade short of its full capacity with no star yet, and
    // what its upgrades cost.
    EVehicleId vehicle = EVehicleId::None;
    // The capture by reference is filled while `Start` runs, since the edit is called before it
    // returns. `Open` below can therefore use the id.
    Start("evolution-ready", [&vehicle](CTransportUserInfoDto& state) {
        vehicle = TwoStars(state);
        CVehicleItemDto& item = *std::ranges::find(state.Vehicles->Vehicles, vehicle, &CVehicleItemDto::Id);
        item.CurrentCapacity = CConfigStatic::Vehicles().GetMaxCapacity(vehicle) - 1;
        // Cleared only after `TwoStars` has found the vehicle, because that search goes by the
        // star count.
        item.StarsCount = 0;
        // The screws an upgrade takes depend on the vehicle's rarity, so they are read from the
        // config, and each gets a balance.
        for (const ECurrency screw : CConfigStatic::VehicleUpgrades().GetVehicleCurrencies(
                 CConfigStatic::Vehicles().GetVehicle(vehicle)->Rarity))
            LocalServer::SetBalance(state, screw, 5000);
        LocalServer::SetBalance(state, ECurrency::SoftCurrency, 2000000);
    });
    Open(vehicle);
    ASSERT_FALSE(Vehicles().GetVehicle(vehicle)->EvolveUnlocked);
    EXPECT_TRUE(panel->IsLocked());
    EXPECT_TRUE(LockShown());
    EXPECT_EQ(LockText(), "Upgrade this vehicle to its full capacity to evolve it.");
    EXPECT_EQ(panel->Stars().FilledStars(), 0);
    EXPECT_TRUE(Pulsing().empty()) << "no star pulses under the lock";

    Platform::Node& state = *panel->UnlockGraphics().Owner().Find("State");
    const Platform::Image& overlay = state.Find("Overlay")->Require<Platform::Image>();
    // A copy of the colour before the animation, while `overlay` is a reference and shows the
    // colour as it changes. The two are compared during the fade and after it.
    const Platform::Color dimmed = overlay.GetColor();

    // Despite its name this call does carry out the upgrade: the capacity was one short, and
    // `EvolveUnlocked` turns true with it.
    ASSERT_EQ(menu->ActiveTemplate()->DryUpgrade(), CVehicleDetailItemTemplate::EDryUpgradeResult::Upgraded);
    ASSERT_TRUE(Vehicles().GetVehicle(vehicle)->EvolveUnlocked);
    // The panel counts as unlocked at once, while its graphics wait for the animation. Code that
    // needs the real state must ask `IsLocked` and not look at the graphics.
    EXPECT_FALSE(panel->IsLocked());
    EXPECT_TRUE(LockShown()) << "the padlock springs open first";
    EXPECT_TRUE(Padlock().IsPlaying());
    EXPECT_EQ(overlay.GetColor(), dimmed);
    // By 0.8 s the padlock's own animation is over and the fade has begun; 1.2 s later, 2 s in
    // all, the lock is hidden.
    ASSERT_TRUE(Play("wait 0.8\n"));
    EXPECT_FALSE(Padlock().IsPlaying());
    EXPECT_TRUE(LockShown()) << "then the overlay fades as the padlock shrinks";
    EXPECT_LT(overlay.GetColor().a, dimmed.a);
    ASSERT_TRUE(Play("wait 1.2\n"));
    EXPECT_FALSE(LockShown()) << "the lock has gone";
    // Made whole again, for the next vehicle that is locked.
    EXPECT_EQ(overlay.GetColor(), dimmed);
    // The same reset applies to the scale: the padlock shrank during the fade and would otherwise
    // stay small the next time the lock is shown.
    EXPECT_EQ(state.Find("Padlock")->LocalScale(), Platform::Vec3(1));
    EXPECT_EQ(Pulsing(), std::vector<int>{0}) << "the first star is next to earn";
}

}  // namespace
}  // namespace Brinmoor
