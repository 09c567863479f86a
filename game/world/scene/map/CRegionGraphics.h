/// What a continent scene shows over its regions by the player's progress: a cloud with the region's name tag over
/// each region that is still locked, the outskirts beyond it, and objects that stand only until a story contract is
/// under way or done (a rockfall, a closed road). `CContinentGraphicsManager` gathers them and switches them all when
/// the continent is shown and hidden.
#pragma once

#include "platform/scene/Component.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/StoryContracts.h"

#include <map>
#include <optional>
#include <vector>

namespace Platform {
class ClipPlayer;
}

namespace Brinmoor {

class CContinentGraphicsManager;
class CPlayerDataContractDecorator;
class CPlayerDataContractsManager;
class CPlayerDataProgressManager;
class CUiNameTagManagerWorld;
struct CContractDataPrototype;

ENUM(ERegionGraphicsType, None = 0, Cloud = 1, Outskirt = 2, Dependent = 3);

class CRegionGraphicsBase : public Platform::Component {
public:
    virtual ERegionGraphicsType Type() const = 0;
    /// Keeps the manager and hides the graphic.
    virtual void Init(CContinentGraphicsManager& graphicsManager);
    /// Shown while the region is locked to the player.
    virtual void ProcessState();
    virtual void SetState(bool state);
    void Release() { SetState(false); }

    ServerData::ERegion Region() const { return region; }
    bool IsActive() const { return isActive; }

protected:
    /// The player has not yet opened the region.
    bool IsRegionLocked() const;

    CContinentGraphicsManager* manager = nullptr;

private:
    ServerData::ERegion region{};
    COMPONENT(CRegionGraphicsBase, Component, region)

    bool isActive = false;
};

/// The cloud over a locked region, which carries the region's name tag and dissolves when the region opens.
class CRegionGraphicsCloud final : public CRegionGraphicsBase {
public:
    void Construct(CUiNameTagManagerWorld& nameTags) { nameTagManager = &nameTags; }
    ERegionGraphicsType Type() const override { return ERegionGraphicsType::Cloud; }
    void Init(CContinentGraphicsManager& graphicsManager) override;
    /// Shown with the region's name tag; hidden without it.
    void SetState(bool state) override;
    /// The cloud appears, its clip plays the dissolve, and the name tag goes after 2 s; the cloud itself counts as
    /// shown until the continent is hidden.
    void Dissolve();

    static constexpr float NameTagReleaseDelay = 2;

private:
    Platform::Routine ReleaseNameTagLater();
    void ReleaseNameTag();

    Platform::Ref<Platform::Node> nameTagTransform;
    COMPONENT(CRegionGraphicsCloud, CRegionGraphicsBase, nameTagTransform)

    CUiNameTagManagerWorld* nameTagManager = nullptr;
    Platform::Ref<Platform::ClipPlayer> dissolveAnimation;
    std::optional<int> nameTagIndex;
};

class CRegionGraphicsOutskirt final : public CRegionGraphicsBase {
public:
    ERegionGraphicsType Type() const override { return ERegionGraphicsType::Outskirt; }

private:
    COMPONENT(CRegionGraphicsOutskirt, CRegionGraphicsBase)
};

/// Stands while its region is locked, or until its story contract is held or finished. Once hidden it stays hidden
/// until the continent is shown again.
class CRegionGraphicsDependent final : public CRegionGraphicsBase {
public:
    ERegionGraphicsType Type() const override { return ERegionGraphicsType::Dependent; }
    void Init(CContinentGraphicsManager& graphicsManager) override;
    void ProcessState() override;

private:
    void OnContractChanged(const std::shared_ptr<CPlayerDataContractDecorator>& decorator,
                           const CContractDataPrototype& prototype);
    void OnDestroy() override;

    ServerData::EStoryContract dependentContract{};
    COMPONENT(CRegionGraphicsDependent, CRegionGraphicsBase, dependentContract)
};

class CContinentGraphicsManager final : public Platform::Component {
public:
    void Construct(CPlayerDataProgressManager& progress, CPlayerDataContractsManager& contracts);
    void Init();
    /// Each graphic takes the state that the player's progress calls for.
    void Enable();
    /// Hides them all.
    void Release();
    CRegionGraphicsCloud* GetCloud(ServerData::ERegion region) const;

    CPlayerDataProgressManager& ProgressManager() const { return *progressManager; }
    CPlayerDataContractsManager& ContractManager() const { return *contractsManager; }

private:
    std::vector<Platform::Ref<CRegionGraphicsBase>> continentGraphicsData;
    COMPONENT(CContinentGraphicsManager, Component, continentGraphicsData)

    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataContractsManager* contractsManager = nullptr;
    std::vector<Platform::Ref<CRegionGraphicsBase>> continentGraphics;
    std::map<ServerData::ERegion, Platform::Ref<CRegionGraphicsCloud>> clouds;
    std::map<ServerData::ERegion, std::vector<Platform::Ref<CRegionGraphicsOutskirt>>> outskirts;
};

}  // namespace Brinmoor
