/// What the offerwall asks of the screens: its pop-up among the start-up actions, its menu, and whether the player
/// moved to another account in this run. The menu opens through the global manager's `SOpenOfferwallMenu`, which the
/// menu's feature registers. The services feature's account migration attaches itself to tell of a move; until it
/// does, no account moves.
#pragma once

#include "game/core/ui/CMenuOpeners.h"
#include "game/core/ui/ports/CScreenPort.h"
#include "game/shop/model/CPlayerDataOfferwall.h"
#include "platform/base/Lifetime.h"

namespace Brinmoor {

class CMenuManagerGlobal;
class CMenuStartupQueue;

struct SOpenOfferwallMenu : SMenuOperation<CMenuManagerGlobal, void()> {};

/// The account migration, as the offerwall must know of it.
class IAccountMigrationState {
public:
    virtual bool MigratedToNewAccountInThisSession() const = 0;

protected:
    ~IAccountMigrationState() = default;
};

class COfferwallScreens final : public IOfferwallPeers, public CScreenPort<IAccountMigrationState> {
public:
    /// Without `menus` the menu opens nowhere.
    COfferwallScreens(CMenuStartupQueue& startupQueue, CMenuManagerGlobal* menus);

    bool IsOfferWallActionQueued() const override;
    void AddOfferWallAction(Platform::Action action, std::function<bool()> isAvailable) override;
    void OpenOfferwallMenu() override;
    bool MigratedToNewAccountInThisSession() const override;

private:
    CMenuStartupQueue& startupQueue;
    Platform::Ref<CMenuManagerGlobal> menus;
};

}  // namespace Brinmoor
