/// How the scenes, continents and regions are loaded and shown: a scene's file and bundle, the modes whose controllers
/// it holds and its camera overrides; a continent's base scene and regions; a region's bundles, scene and pictures.
#pragma once

#include "engine/core/CAsyncAsset.h"
#include "engine/core/CConfig.h"
#include "engine/render/CPostProcessStack.h"
#include "game/core/resources/CResourceIds.h"
#include "serverdata/config/ids/Bundles.h"
#include "serverdata/config/ids/Regions.h"

namespace Brinmoor {

using OrvelEngine::CConfig;
using OrvelEngine::IIHaveBundleLinks;
using ServerData::EBundleId;
using ServerData::EContinent;
using ServerData::ERegion;

// Describes a scene without loading it: the loader reads the path, bundle and mode from here, and
// the overrides apply once the scene is shown.
class CConfigScene : public CConfig<ESceneId> {
public:
    int OverrideCameraFov() const { return overrideCameraFov; }
    int OverrideShadowDistance() const { return overrideShadowDistance; }
    // Null unless content assigns a stack, so test it before use. The reference is to the config's
    // own pointer; copy it to keep the stack alive longer than the config.
    const std::shared_ptr<OrvelEngine::CPostProcessStack>& OverriderPostProcessStack() const {
        return overriderPostProcessStack;
    }
    const std::string& SceneName() const { return sceneName; }
    const std::string& ScenePath() const { return scenePath; }
    /// `None` for a scene that comes with the build.
    EBundleId SceneBundle() const { return sceneBundle; }
    ESceneLoadMode LoadSceneMode() const { return loadSceneMode; }
    /// The modes whose controllers live in the scene; `None` for a scene without one.
    EGameMode GameMode() const { return gameMode; }
    bool IsRootScene() const { return isRootScene; }

    /// 0: the camera's own.
    int overrideCameraFov = 0;
    int overrideShadowDistance = 0;
    std::shared_ptr<OrvelEngine::CPostProcessStack> overriderPostProcessStack;
    std::string sceneName;
    std::string scenePath;
    EBundleId sceneBundle = EBundleId::None;
    ESceneLoadMode loadSceneMode = ESceneLoadMode::Additive;
    EGameMode gameMode = EGameMode::None;
    bool isRootScene = false;
    DATA_ASSET(CConfigScene, CConfig<ESceneId>, overrideCameraFov, overrideShadowDistance, overriderPostProcessStack,
               sceneName, scenePath, sceneBundle, loadSceneMode, gameMode, isRootScene)
};

// Names its bundles in two ways: as whole bundles by id, in `coreBundle`, `environmentBundle` and
// `requiredBundles`, and as links to single pictures through `GetBundleLinks`. Code that prepares
// a region has to consider both.
class CConfigRegion : public CConfig<ERegion>, public IIHaveBundleLinks {
public:
    std::shared_ptr<Platform::Sprite> RegionImage() const;
    std::shared_ptr<Platform::Sprite> NameTagBackground() const;
    std::shared_ptr<Platform::Sprite> StoryProgressionImage() const;
    std::shared_ptr<Platform::Sprite> ContinentsMenuImage() const;
    EBundleId CoreBundle() const { return coreBundle; }
    EBundleId EnvironmentBundle() const { return environmentBundle; }
    const std::vector<EBundleId>& RequiredBundles() const { return requiredBundles; }
    // Only an id, so the scene's config has to be looked up, whereas a continent points straight
    // at its base scene.
    ESceneId SceneId() const { return sceneId; }
    Platform::Color PackColor1() const { return packColor1; }
    Platform::Color PackColor2() const { return packColor2; }
    /// The region's number as text, "3".
    const std::string& RegionNumber();
    std::optional<std::string> LocalizedName() const;

    std::vector<SBundleLink> GetBundleLinks() const override;

    SBundleLink regionImageLink;
    SBundleLink nameTagBackgroundLink;
    SBundleLink storyProgressionImage;
    SBundleLink continentsMenuImage;
    EBundleId coreBundle = EBundleId::None;
    EBundleId environmentBundle = EBundleId::None;
    // Kept apart from the core and environment bundles: this accessor returns just what content
    // lists here, and nothing in the class merges the three.
    std::vector<EBundleId> requiredBundles;
    ESceneId sceneId = ESceneId::None;
    Platform::Color packColor1;
    Platform::Color packColor2;
    // `regionNumber` is left out of the list because it is not content but text kept for
    // `RegionNumber`. That method is not const, so it cannot be called on a const region.
    DATA_ASSET(CConfigRegion, CConfig<ERegion>, regionImageLink, nameTagBackgroundLink, storyProgressionImage,
               continentsMenuImage, coreBundle, environmentBundle, requiredBundles, sceneId, packColor1, packColor2)

    std::string regionNumber;
};

// Groups regions under the scene they share. It holds pointers to the scene's and regions'
// configs, not copies, so a change to a region is seen by everyone who holds it.
class CConfigContinent : public CConfig<EContinent> {
public:
    // Null for a continent whose asset assigns no scene.
    const std::shared_ptr<CConfigScene>& BaseScene() const { return baseScene; }
    const std::vector<std::shared_ptr<CConfigRegion>>& Regions() const { return regions; }
    bool HaveRegion(ERegion region) const;

    std::shared_ptr<CConfigScene> baseScene;
    // The list is const to callers of `Regions` but the regions are not, which is what lets them
    // call `RegionNumber` through it.
    std::vector<std::shared_ptr<CConfigRegion>> regions;
    DATA_ASSET(CConfigContinent, CConfig<EContinent>, baseScene, regions)
};

}  // namespace Brinmoor
