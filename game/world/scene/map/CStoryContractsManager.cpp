/*
 * Starts and stops the story sites of a region's scene, and passes a click on a story contract to
 * the loaded site that holds it. The world's list grows as regions hand in their sites and is
 * searched by contract id.
 */
#include "game/world/scene/map/CStoryContractsManager.h"

#include "game/core/base/CObjectList.h"
#include "game/world/scene/sites/CStoryContractController.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CRegionStoryContractsManager)
DEFINE_COMPONENT(CStoryContractsManager)

SCENE_OBJECT(Region, CRegionStoryContractsManager);
SCENE_OBJECT(World, CStoryContractsManager);

void CRegionStoryContractsManager::Initialize() {
    for (const Ref<CStoryContractController>& site : storyContracts)
        if (site)
            site->Init();
}

void CRegionStoryContractsManager::Dispose() {
    for (const Ref<CStoryContractController>& site : storyContracts)
        if (site)
            site->Dispose();
}

void CStoryContractsManager::AddStoryContracts(std::span<const Ref<CStoryContractController>> controllers) {
    // Sites of unloaded regions are cleared out only here, when another region adds its own. Until
    // then they stay in the list as empty entries, which is why the search below tests each site
    // first.
    std::erase_if(storyContracts, [](const Ref<CStoryContractController>& site) { return !site; });
    storyContracts.insert(storyContracts.end(), controllers.begin(), controllers.end());
}

bool CStoryContractsManager::OnContractClick(const std::string& id, bool isClickedFromContractMenu,
                                             bool gameModeChanged) {
    for (const Ref<CStoryContractController>& site : storyContracts)
        if (site && site->StoryContractId() == id) {
            // Only the first match gets the click, even if two sites gave the same id.
            site->OnContractClicked(isClickedFromContractMenu, gameModeChanged);
            return true;
        }
    return false;
}

}  // namespace Brinmoor
