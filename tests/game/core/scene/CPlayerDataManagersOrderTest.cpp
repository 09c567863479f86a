/// The base list as the running game binds it: the player data's managers at their places, with the installer's own
/// objects between them. The places are the order of initialising and ticking, and they come from the managers' one
/// list, which sets the order of their binding, initialising and disposing too.
#include "engine/core/CAsyncAsset.h"
#include "game/core/camera/CPlayerStateMonitor.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/root/CPlayerDataManagers.h"
#include "game/core/scene/CInAppUpdateTrigger.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/scene/installers/CInstallerBase.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/hud/CCurrenciesSidebar.h"
#include "tests/game/core/scene/GameRun.h"

namespace Brinmoor::Testing {
namespace {

using testing::ElementsAre;
using testing::Gt;

template <class... T>
std::vector<int> PlacesOf(const CObjectListInstaller& installer) {
    return {installer.ExecutionOrderOf<T>()...};
}

using BaseList = GameRun;

TEST_F(BaseList, PlacesThePlayerDataManagersInTheirOrderAmongTheInstallersOwnObjects) {
    ASSERT_TRUE(StartReadyGame());
    const CInstallerBase* const installer = FindFirst<CInstallerBase>();
    ASSERT_NE(installer, nullptr);

    EXPECT_THAT(
        (PlacesOf<OrvelEngine::CAssetsPool, CModifiedDataHandler, CPlayerDataRefreshUserManager,
                  CAdsAccessibilityManager, CSpeedUpAccessibilityManager, CPlayerStateMonitor, ServerData::CInAppPricer,
                  CPlayerDataProgressManager, CPlayerDataStoreManager, CPlayerDataProfileManager,
                  CPlayerDataCustomFlagsManager, CPlayerDataChallengesManager, CPlayerDataTransportPassManager,
                  CPlayerDataAdsManager, CPlayerDataContractsManager, CPlayerDataWeekendMiniEventManager,
                  CPlayerDataOwnedLandForSaleManager, CPlayerDataCityManager, CPlayerDataVehiclesManager,
                  CPlayerDataDispatchersManager, CPlayerDataFactoriesManager, CPlayerDataCurrencyManager,
                  CPlayerDataMaterialsManager, CPlayerDataDailyDealsManager, CPlayerDataDailyRewardsManager,
                  CPlayerDataLuckyWheelManager, CPlayerDataWasteDumpsManager, CPlayerDataStoryProgressionManager,
                  CPlayerDataMessagesManager, CPlayerDataWasteContainersManager, CPlayerDataHyperloopManager,
                  CPlayerDataEvolutionManager, CPlayerDataLiveEventsManager, CInAppUpdateTrigger,
                  CPlayerDataToRequestManager, CPlayerDataPurchasesManager, CPlayerDataPityGatchaManager,
                  CPlayerDataLeagueManager, CAudioBackgroundMusic, CMenuStartupQueue>(*installer)),
        ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                    27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39));
    // The last two come after every object of the scene.
    const int queuedRewards = installer->ExecutionOrderOf<CPlayerDataQueuedRewardsManager>();
    EXPECT_THAT(queuedRewards, Gt(installer->ExecutionOrderOf<CCurrenciesSidebar>()));
    EXPECT_THAT(queuedRewards, Gt(installer->ExecutionOrderOf<CMenuManagerGlobal>()));
    EXPECT_EQ(installer->ExecutionOrderOf<CPlayerDataOfferwallManager>(), queuedRewards + 1);
}

}  // namespace
}  // namespace Brinmoor::Testing
