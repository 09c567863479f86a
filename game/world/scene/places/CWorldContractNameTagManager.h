/// The name tags over the held contracts while the world is shown: one a contract, spawned for every available
/// contract of a shown region when the world mode comes, and kept up to date by the contracts' events, the
/// dispatchers' departures and the dispatch menu's changes.
#pragma once

#include "game/contracts/model/CPlayerDataContracts.h"
#include "game/ui/nametags/CNameTagData.h"
#include "platform/scene/Component.h"

#include <map>
#include <string>

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

class CContractsPositionsManager;
class CGameModeControllerWorld;
class CHintArrowController;
class CMenuManagerWorld;
class CPlayerDataContractsManager;
class CPlayerDataDispatcherDecorator;
class CPlayerDataDispatchersManager;
class CRegionManager;
class CUiNameTagManagerWorld;
struct SDispatcherItemPrototype;

class CWorldContractNameTagManager final : public Platform::Component, public IContractAnything {
public:
    void Construct(CUiNameTagManagerWorld& nameTags, CRegionManager& regions, CContractsPositionsManager& positions,
                   CPlayerDataContractsManager& contracts, CGameModeControllerWorld& controller,
                   CPlayerDataDispatchersManager* dispatchers, CMenuManagerWorld& menus,
                   CHintArrowController* hintArrows);
    /// From the world mode controller's start; what it listens to is dropped with the object.
    void Init();
    /// The world mode comes: a tag for every held contract that may have one.
    void SpawnNameTags();
    /// The world mode goes; the name-tag manager releases the tags itself.
    void OnWorldGameModeDisabled() { contractNameTags.clear(); }

    void SpawnNameTag(const std::string& id);
    void ReleaseNameTag(const std::string& id);
    void UpdateNameTag(const std::string& id);
    /// The part of the contract's tag that the tutorial points at and lets touches through; null without a contract
    /// tag.
    Platform::RectTransform* GetNameTagTutorialRectTransform(const std::string& id) const;
    /// Points the player at the contract's tag.
    void PulseContractNameTag(const std::string& id);
    bool IsContractDone(const std::string& id) const;
    /// The tag of the contract, or -1.
    int FindNameTag(const std::string& id) const;

    /// What the contract's tag shows, and where it stands; none when its place is not on the shown map.
    std::optional<CNameTagDataContract> GetNameTagContractData(const std::string& id) const;

    void OnContractAdded(const std::string& contractId, const std::optional<std::string>& replacedId) override;
    void OnContractRemoved(const CContractDecoratorPtr& decorator) override;
    void OnContractMaterialChanged(const std::string& contractId, int materialCarried) override;
    void OnContractFullyTransported(const std::string& contractId) override { UpdateNameTag(contractId); }
    void OnContractUnlocked(const std::string& contractId) override { UpdateNameTag(contractId); }
    void OnContractSeen(const std::string& contractId) override { UpdateNameTag(contractId); }
    void OnContractIsAvailable(const std::string& contractId) override;

private:
    void OnDestroy() override;
    void OnDispatcherChanged(CPlayerDataDispatcherDecorator& dispatcher, const SDispatcherItemPrototype& before);

    COMPONENT(CWorldContractNameTagManager, Component)

    CUiNameTagManagerWorld* nameTagManager = nullptr;
    CRegionManager* regionManager = nullptr;
    CContractsPositionsManager* contractsPositionsManager = nullptr;
    CPlayerDataContractsManager* contractsManager = nullptr;
    CGameModeControllerWorld* gameModeControllerWorld = nullptr;
    CPlayerDataDispatchersManager* dispatchersManager = nullptr;
    CMenuManagerWorld* menuManagerWorld = nullptr;
    CHintArrowController* hintArrowController = nullptr;
    std::map<std::string, int> contractNameTags;
    bool listening = false;
};

}  // namespace Brinmoor
