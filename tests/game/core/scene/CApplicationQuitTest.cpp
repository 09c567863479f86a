#include "game/contracts/model/CPlayerDataContracts.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scenes.h"
#include "tests/game/core/scene/GameRun.h"

#include <functional>

namespace Brinmoor::Testing {
namespace {

/// The first contract of the player that is not marked as seen.
std::string UnseenContract() {
    for (const auto& [id, contract] :
         CBaseGame::Instance()->GetPlayerDataInternal()->Contracts().AllContracts.Collection)
        if (!contract->SeenContract.LocalValue)
            return id;
    return {};
}

class ApplicationQuit : public GameRun {
protected:
    /// Sees a contract, which is sent in a batch a few seconds later, quits at once with `quit`, and starts again.
    void SeeAContractAndQuit(const std::function<void()>& quit) {
        ASSERT_TRUE(StartReadyGame());
        contract = UnseenContract();
        ASSERT_FALSE(contract.empty());
        Platform::Scene* const base = stage->Get<Platform::Scenes>().Find("base");
        ASSERT_NE(base, nullptr);
        base->Services().Resolve<CPlayerDataContractsManager>().RequestSetContractAsSeen(contract);
        RunSeconds(0.1);
        quit();
        Quit();
        Launch();
        ASSERT_TRUE(RunUntil(IsGameReady));
    }

    bool IsContractSeen() const {
        const auto& contracts = CBaseGame::Instance()->GetPlayerDataInternal()->Contracts().AllContracts.Collection;
        return contracts.Contains(contract) && (*contracts.Find(contract))->SeenContract.LocalValue;
    }

    std::string contract;
};

TEST_F(ApplicationQuit, ClosingTheWindowRightAfterAnActionStillSendsIt) {
    // What the window does when it is closed: its loop ends at once, and the stage quits.
    SeeAContractAndQuit([this] { stage->RequestQuit(); });
    EXPECT_TRUE(IsContractSeen());
}

TEST_F(ApplicationQuit, LeavingThroughTheExitDialogRightAfterAnActionStillSendsIt) {
    SeeAContractAndQuit([this] {
        CBaseGame::ExitApp();
        // The shutdown clears everything away before it asks to quit.
        EXPECT_TRUE(RunUntil([this] { return stage->IsQuitRequested(); }, 5));
        EXPECT_TRUE(CBaseGame::IsNull());
    });
    EXPECT_TRUE(IsContractSeen());
}

}  // namespace
}  // namespace Brinmoor::Testing
