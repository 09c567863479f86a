/// Every prepared player's held contracts on the world map of the real game: each stands at a place of its region's
/// scene, and its tag, once the camera is over the place, is on the screen and takes the tap at its middle.
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/camera/CMovement.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/pass/welcome/CWelcomeRewardsMenu.h"
#include "game/ui/nametags/CUiNameTagBase.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/ui/tutorial/CTutorialHighlight.h"
#include "game/ui/tutorial/CUiMenuTutorialCommentator.h"
#include "game/world/scene/places/CContractPosition.h"
#include "game/world/scene/places/CWorldContractNameTagManager.h"
#include "server/player/CPlayerPresets.h"
#include "serverdata/config/world/CConfigStaticContinent.h"
#include "tests/game/core/scene/GameRun.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

bool IsWithin(const Platform::Node* node, const Platform::Node& root) {
    for (; node; node = node->Parent())
        if (node == &root)
            return true;
    return false;
}

class ContractTagsInTheGame : public GameRun, public testing::WithParamInterface<LocalServer::SPlayerPreset> {
protected:
    /// Shows the continent's map and waits until it is ready.
    void ShowContinent(EContinent continent) {
        CGameModeManager* const modes = FindFirst<CGameModeManager>();
        ASSERT_NE(modes, nullptr);
        modes->LoadGameMode(EGameMode::World,
                            std::make_shared<CGameModeDataWorld>(CGameModeDataWorld().SetContinent(continent)));
        ASSERT_TRUE(RunUntil([&] { return modes->ActiveGameMode() == EGameMode::World && IsGameReady(); }));
        RunSeconds(1);
    }

    /// Whether a tutorial's frame or commentator holds the screen.
    static bool TutorialFrameShown() {
        const auto& scenes = Platform::Stage::Current().Get<Platform::Scenes>();
        for (const CTutorialHighlight* highlight :
             scenes.FindAll<CTutorialHighlight>(Platform::Search::IncludeInactive))
            if (highlight->IsActive())
                return true;
        return false;
    }
    static bool TutorialLeads() {
        if (TutorialFrameShown())
            return true;
        const auto& scenes = Platform::Stage::Current().Get<Platform::Scenes>();
        for (const CUiMenuTutorialCommentator* commentator :
             scenes.FindAll<CUiMenuTutorialCommentator>(Platform::Search::IncludeInactive))
            if (commentator->IsActive())
                return true;
        return false;
    }

    /// Where the tag of the contract takes a tap, with the camera over its place: "" when it does, else why not.
    std::string TagFault(const std::string& id, const CContractItem& contract) {
        auto* const places = FindFirst<CContractsPositionsManager>();
        auto* const tags = FindFirst<CWorldContractNameTagManager>();
        auto* const nameTags = FindFirst<CUiNameTagManagerWorld>();
        // The map's own movement: the city's scene, where the game starts, has one too.
        CMovement* movement = nullptr;
        for (CMovement* each :
             Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CMovement>(Platform::Search::IncludeInactive))
            if (each->gameMode == EGameMode::World)
                movement = each;
        if (!places || !tags || !nameTags || !movement)
            return "no world map";
        const CContractPosition* const place = places->FindPosition(contract.ContractPosition);
        if (!place)
            return "no place " + std::string(Platform::EnumName(contract.ContractPosition));
        const int tagId = tags->FindNameTag(id);
        CUiNameTagBase* const tag = tagId < 0 ? nullptr : nameTags->GetNameTag(tagId);
        if (!tag)
            return "no tag";
        movement->MoveToWorldPosition(place->NameTagTransform().Position());
        RunSeconds(1);
        // A vehicle's tag lies over the contracts' and moves with its vehicle: one passing by is waited out.
        for (int look = 0;; ++look, RunSeconds(1)) {
            const std::optional<const Platform::Node*> taker = TakerOf(*tag);
            if (!taker)
                return "its tag is not on the screen or takes no taps";
            if (IsWithin(*taker, tag->Owner()))
                return "";
            const CUiNameTagBase* const over = *taker ? (*taker)->GetInParents<CUiNameTagBase>() : nullptr;
            if (look == 4 || !over || over->Type() != ENameTagType::Vehicle)
                return "its tap goes to " + (*taker ? (*taker)->Path() : std::string("nothing"));
        }
    }

    /// What takes the tap at the middle of the tag's first part that takes taps; none when no such part is seen.
    static std::optional<const Platform::Node*> TakerOf(const CUiNameTagBase& tag) {
        const Tools::Sight sight = Tools::Sight::Now();
        for (const Tools::Sighting& seen : sight.Visible())
            if (seen.takesTaps && IsWithin(seen.node.Get(), tag.Owner()))
                return Tools::NodeAt(seen.Middle());
        return std::nullopt;
    }
};

TEST_P(ContractTagsInTheGame, EveryHeldContractHasAPlaceAndATagThatTakesTaps) {
    StartServer();
    Launch(std::string(GetParam().name));
    ASSERT_TRUE(RunUntil(IsGameReady));
    // A level reached before the start is claimed first: its menu covers the map until then.
    while (RunUntil([] { return IsTextVisible("Level up!"); }, 3)) {
        RunSeconds(1);
        ASSERT_TRUE(TapText("Claim"));
        ASSERT_TRUE(RunUntil([] { return !IsTextVisible("Level up!") && IsGameReady(); }));
        RunSeconds(3);
    }
    // Gold earned on the offerwall waits to be collected, one claim after the other.
    while (RunUntil([] { return IsTextVisible("Gold from tasks"); }, 3)) {
        ASSERT_TRUE(TapText("Collect"));
        RunSeconds(2);
    }
    // The welcome week's gift of the day comes by itself: it is taken, and the OK closes the week's menu.
    const auto welcomeOpen = [] {
        const CWelcomeRewardsMenu* const welcome = FindFirst<CWelcomeRewardsMenu>();
        return welcome && welcome->MenuState() == OrvelEngine::EMenuState::Opened;
    };
    if (RunUntil(welcomeOpen, 3)) {
        RunSeconds(1);
        ASSERT_TRUE(Tap("Preview/Claim"));
        RunSeconds(1);
        ASSERT_TRUE(Tap("Preview/Claim"));
        ASSERT_TRUE(RunUntil([&] { return !welcomeOpen() && IsGameReady(); }));
        RunSeconds(2);
    }
    // A crate left waiting in the player's queue opens as the game starts; the crates' journeys play those presets.
    if (const CGameModeManager* const modes = FindFirst<CGameModeManager>();
        modes && modes->ActiveGameMode() == EGameMode::CrateOpening)
        GTEST_SKIP() << "the preset's player starts in a crate's opening";
    // A tutorial that holds a player away from the map leads every tap, the way to the map too, until it is done,
    // and so does a tutorial's frame on the map, which points the way into the city; the tutorials' own tests play
    // those presets. Any other player who starts on the map is checked.
    if (const CGameModeManager* const modes = FindFirst<CGameModeManager>();
        modes && ((modes->ActiveGameMode() != EGameMode::World && TutorialLeads()) || TutorialFrameShown()))
        GTEST_SKIP() << "the preset's player is led by a tutorial";
    ASSERT_TRUE(GoToTheMap());
    auto* const nameTags = FindFirst<CUiNameTagManagerWorld>();
    ASSERT_TRUE(nameTags && nameTags->ContractsManager());
    CPlayerDataContractsManager& contracts = *nameTags->ContractsManager();
    std::map<EContinent, std::vector<std::string>> byContinent;
    for (const CContractDecoratorPtr& held : contracts.GetAllContracts())
        if (contracts.IsContractAvailable(held->Id()))
            byContinent[CConfigStaticContinent::GetContinent(held->Contract->Region)].push_back(held->Id());
    ASSERT_FALSE(byContinent.empty()) << "the preset holds contracts";

    for (const auto& [continent, ids] : byContinent) {
        ShowContinent(continent);
        for (const std::string& id : ids) {
            const CContractDecoratorPtr held = contracts.GetContract(id, true);
            ASSERT_NE(held, nullptr) << id;
            EXPECT_EQ(TagFault(id, *held->Contract), "")
                << id << " at " << Platform::EnumName(held->Contract->ContractPosition);
        }
    }
}

// Leaving the world map returns every contract tag to its pool; a tag kept past it would stay on the next map shown,
// tappable, for a contract of a region that may be switched off there.
TEST_F(ContractTagsInTheGame, EveryContractTagOnTheMapIsOneOfAHeldContractOfTheContinentShown) {
    StartServer();
    Launch("level100");
    ASSERT_TRUE(RunUntil(IsGameReady) && GoToTheMap());
    auto* const nameTags = FindFirst<CUiNameTagManagerWorld>();
    auto* const tags = FindFirst<CWorldContractNameTagManager>();
    ASSERT_TRUE(nameTags && nameTags->ContractsManager() && tags);
    CPlayerDataContractsManager& contracts = *nameTags->ContractsManager();
    std::set<EContinent> continents;
    for (const CContractDecoratorPtr& held : contracts.GetAllContracts())
        continents.insert(CConfigStaticContinent::GetContinent(held->Contract->Region));
    ASSERT_GE(continents.size(), 2u) << "the preset holds contracts on two continents";

    for (const EContinent continent : {*continents.begin(), *continents.rbegin(), *continents.begin()}) {
        ShowContinent(continent);
        std::set<int> known;
        for (const CContractDecoratorPtr& held : contracts.GetAllContracts())
            if (const int id = tags->FindNameTag(held->Id()); id >= 0) {
                known.insert(id);
                EXPECT_EQ(CConfigStaticContinent::GetContinent(held->Contract->Region), continent) << held->Id();
            }
        int shown = 0;
        for (int id = 0; id < nameTags->InstanceCount(); ++id)
            if (const CUiNameTagBase* const tag = nameTags->GetNameTag(id);
                tag && (tag->Type() == ENameTagType::Contract || tag->Type() == ENameTagType::StoryContract)) {
                ++shown;
                EXPECT_TRUE(known.contains(id)) << "tag " << id << " on " << Platform::EnumName(continent);
            }
        EXPECT_EQ(shown, std::ssize(known)) << Platform::EnumName(continent);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, ContractTagsInTheGame, testing::ValuesIn(LocalServer::CPlayerPresets::Presets),
                         [](const auto& info) {
                             std::string name(info.param.name);
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace Brinmoor::Testing
