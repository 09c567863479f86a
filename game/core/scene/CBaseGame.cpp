#include "game/core/scene/CBaseGame.h"

#include "engine/ui/CMenuManagerBase.h"
#include "game/core/model/CMiscLocalSave.h"
#include "game/core/model/CNotificationsBQ.h"
#include "game/core/model/CPersistentSpriteCache.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/model/CServerHits.h"
#include "game/core/model/CSettingsData.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/scene/CBaseGameErrorManager.h"
#include "game/core/scene/CConnectionScreen.h"
#include "game/core/scene/CGameInfo.h"
#include "game/core/scene/CInAppUpdate.h"
#include "game/core/scene/CSceneManager.h"
#include "game/core/scene/CUiLoadingScreen.h"
#include "game/core/scene/CWaitingScreen.h"
#include "game/services/model/CAdsManagerBase.h"
#include "game/services/model/CServiceBase.h"
#include "game/shop/model/CPurchasingBq.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

CBaseGame::CBaseGame()
    : facebook(std::make_unique<CFacebook>()),
      errorManager(std::make_unique<CBaseGameErrorManager>(*this)),
      remoteConfig(std::make_unique<CRemoteConfigQuenta>()),
      firebase(std::make_unique<CFirebaseQuenta>(*remoteConfig)) {}

CBaseGame::~CBaseGame() = default;

DEFINE_COMPONENT(CBaseGame)

}  // namespace Brinmoor
