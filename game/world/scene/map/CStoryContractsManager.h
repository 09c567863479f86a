/// The story sites of the world map as the jump controller reaches them: each region scene's
/// `CRegionStoryContractsManager` lists its sites and starts and stops them with the scene, and the world scene's
/// `CStoryContractsManager` collects every loaded region's sites and hands a click on a story contract to its site.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Container.h"

#include <span>
#include <string>
#include <vector>

namespace Brinmoor {

class CStoryContractController;

class CRegionStoryContractsManager final : public Platform::Component,
                                           public Platform::IInitializable,
                                           public Platform::IDisposable {
public:
    void Initialize() override;
    void Dispose() override;
    std::span<const Platform::Ref<CStoryContractController>> GetStoryContracts() const { return storyContracts; }

private:
    std::vector<Platform::Ref<CStoryContractController>> storyContracts;
    COMPONENT(CRegionStoryContractsManager, Component, storyContracts)
};

class CStoryContractsManager final : public Platform::Component {
public:
    /// From each region controller as it starts; the sites of an unloaded region drop out.
    void AddStoryContracts(std::span<const Platform::Ref<CStoryContractController>> controllers);
    /// The site whose held contract has this id opens it: its intro the first time, its dispatch menu after. False
    /// when no loaded site holds it.
    bool OnContractClick(const std::string& id, bool isClickedFromContractMenu, bool gameModeChanged);

private:
    COMPONENT(CStoryContractsManager, Component)

    std::vector<Platform::Ref<CStoryContractController>> storyContracts;
};

}  // namespace Brinmoor
