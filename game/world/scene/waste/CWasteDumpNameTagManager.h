/// The tags over the waste of one mode: every standing dump and container gets a garbage tag while its mode is
/// active, and the tag's taps come back here to search, claim or open the container's menu.
#pragma once

#include "game/core/base/EGameMode.h"
#include "game/ui/nametags/IWasteNameTags.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"

#include <map>
#include <vector>

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

class CGameModeManager;
class CUiNameTagManagerBase;
class CUiNameTagManagerCity;
class CUiNameTagManagerWorld;
class CWasteObjectBase;
class CWasteSpawnerControllerMain;

class CWasteDumpNameTagManagerBase : public Platform::Component,
                                     public Platform::IInitializable,
                                     public IWasteDumpNameTags {
public:
    static constexpr size_t DataSize = 10;

    void Construct(CWasteSpawnerControllerMain& spawner, CGameModeManager& modes);
    void Initialize() override { Init(); }
    void Init();
    virtual EGameMode GameMode() const = 0;

    /// Tags for every standing object of the active mode, afresh.
    void EnableNameTags() override;
    void DisableNameTags() override { Release(); }

    void ClaimReward(IWasteTagObject& wasteObject, Platform::Ref<Platform::RectTransform> particleSource) override;
    void OnFirstNameTagClick(IWasteTagObject& object) override;
    /// Null when the object has no tag of this manager.
    Platform::RectTransform* GetNameTagRectTransform(const CWasteObjectBase& object) const;
    size_t NameTagCount() const { return nameTags.size(); }

protected:
    DERIVED_FIELDS(CWasteDumpNameTagManagerBase, Platform::Component)

    CUiNameTagManagerBase* nameTagManager = nullptr;

private:
    void OnGameModeChange(EGameMode mode);
    void OnObjectsGenerated(EGameMode mode, const std::vector<CWasteObjectBase*>& objects);
    void SpawnNameTagsInternal(EGameMode mode, const std::vector<CWasteObjectBase*>& objects);
    void Release();
    void ReleaseOne(const CWasteObjectBase& object);

    std::map<const CWasteObjectBase*, int> nameTags;
    CWasteSpawnerControllerMain* wasteSpawner = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    bool inited = false;
};

class CWasteDumpNameTagManagerCity final : public CWasteDumpNameTagManagerBase {
public:
    void Construct(CUiNameTagManagerCity& tags);
    EGameMode GameMode() const override { return EGameMode::City; }

private:
    COMPONENT(CWasteDumpNameTagManagerCity, CWasteDumpNameTagManagerBase)
};

class CWasteDumpNameTagManagerWorld final : public CWasteDumpNameTagManagerBase {
public:
    void Construct(CUiNameTagManagerWorld& tags);
    EGameMode GameMode() const override { return EGameMode::World; }

private:
    COMPONENT(CWasteDumpNameTagManagerWorld, CWasteDumpNameTagManagerBase)
};

}  // namespace Brinmoor
