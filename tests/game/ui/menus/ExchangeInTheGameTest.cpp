/// The currency exchange in the started game, against its own server.
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using ServerData::ECurrency;

int Owned(ECurrency currency) {
    CPlayerDataCurrencyManager currencies(CBaseGame::Instance()->GetPlayerDataInternal()->Currencies());
    return currencies.GetCurrencyAmount(currency, EPlayerDataType::Local);
}

/// Opened as a purchase that lacks coins opens it: the missing coins bought with gold are stored on the server, so
/// that the next start has them; the menu is drawn at each size.
TEST(ExchangeInTheGame, TheMissingCoinsBoughtWithGoldAreKeptByTheServer) {
    for (const Platform::Int2 size :
         {Platform::Int2{1280, 720}, Platform::Int2{2400, 1080}, Platform::Int2{1024, 768}}) {
        const ::Testing::TemporaryFolder folder;
        Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
        ASSERT_TRUE(Testing::PlayIn(driver, "start level30\nwait 1\n", size));
        const int coins = Owned(ECurrency::SoftCurrency);
        const int gold = Owned(ECurrency::HardCurrency);
        const std::vector<CMenuManagerGlobal*> global =
            Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CMenuManagerGlobal>();
        ASSERT_EQ(global.size(), 1u);
        global.front()->OpenCurrencyExchangeMenu(ECurrency::SoftCurrency, coins + 500, false);
        ASSERT_TRUE(Testing::PlayIn(driver, R"(see Window/Buttons/Exchange
see "x500"
wait 1
shot exchange
tap Window/Buttons/Exchange
gone Window/Buttons/Exchange
wait 2
quit
start level30
)",
                                    size));
        EXPECT_EQ(Owned(ECurrency::SoftCurrency), coins + 500) << size.x;
        EXPECT_LT(Owned(ECurrency::HardCurrency), gold) << size.x;
    }
}

}  // namespace
}  // namespace Brinmoor
