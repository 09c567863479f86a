/// Pieces of UI that open only once the tutorial has reached a state, the player has seen a level and, where asked, a
/// story contract is finished: shown, made pressable or given its colour. They follow the player's progress for as
/// long as they live, listening only for what was not yet reached when they were set up.
#pragma once

#include "platform/scene/Node.h"
#include "serverdata/config/ids/StoryContracts.h"
#include "serverdata/config/ids/Tutorials.h"

#include <memory>

namespace Platform {
class Button;
class Image;
class Material;
}  // namespace Platform

namespace Brinmoor {

class CPlayerDataContractDecorator;
class CPlayerDataContractsManager;
class CPlayerDataProgressManager;
struct CContractDataPrototype;

class CTutorialStateBasedItemBase : public Platform::Component {
public:
    /// `contracts` may be null for an item that needs no story contract.
    virtual void Init(CPlayerDataProgressManager& progress, CPlayerDataContractsManager* contracts);
    virtual void Refresh(ServerData::ETutorialState state, int playerLevel) = 0;
    bool ShouldBeActive(ServerData::ETutorialState state, int playerLevel) const;

    ServerData::ETutorialState UnlockState() const { return unlockState; }

protected:
    void OnDestroy() override { Unsubscribe(); }

private:
    void OnTutorialStateChanged();
    void OnContractChanged(std::shared_ptr<CPlayerDataContractDecorator> contract, CContractDataPrototype prototype);
    void RefreshFromSeenLevel();
    void Unsubscribe();

    ServerData::ETutorialState unlockState = ServerData::ETutorialState::None;
    int minPlayerLevel = 0;
    ServerData::EStoryContract requiredStoryContract = ServerData::EStoryContract::None;
    COMPONENT(CTutorialStateBasedItemBase, Platform::Component, unlockState, minPlayerLevel, requiredStoryContract)

    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataContractsManager* playerDataContractsManager = nullptr;
};

/// Its object shows only once unlocked.
class CTutorialStateBasedItemSetActive final : public CTutorialStateBasedItemBase {
public:
    void Refresh(ServerData::ETutorialState state, int playerLevel) override {
        Owner().SetActive(ShouldBeActive(state, playerLevel));
    }

private:
    COMPONENT(CTutorialStateBasedItemSetActive, CTutorialStateBasedItemBase)
};

/// Its button takes taps only once unlocked.
class CTutorialStateBasedItemSetButtonInteractable final : public CTutorialStateBasedItemBase {
public:
    void Init(CPlayerDataProgressManager& progress, CPlayerDataContractsManager* contracts) override;
    void Refresh(ServerData::ETutorialState state, int playerLevel) override;

private:
    COMPONENT(CTutorialStateBasedItemSetButtonInteractable, CTutorialStateBasedItemBase)

    Platform::Button* button = nullptr;
};

/// Its picture is grey until unlocked.
class CTutorialStateBasedItemSetGrayscale final : public CTutorialStateBasedItemBase {
public:
    void Refresh(ServerData::ETutorialState state, int playerLevel) override;

private:
    Platform::Ref<Platform::Image> targetImage;
    std::shared_ptr<Platform::Material> grayScaleMaterial;
    COMPONENT(CTutorialStateBasedItemSetGrayscale, CTutorialStateBasedItemBase, targetImage, grayScaleMaterial)
};

}  // namespace Brinmoor
