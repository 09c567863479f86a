/// What the player's progress reads of the tutorial for its tests (`IsInTutorial`, `CanOpenCoalMineMenuInTutorial`):
/// whether the tutorial's commentator or its highlight shows, and how far the player has come with the story contracts
/// that the tests name. The tutorial attaches its context when it starts. Until it does, neither shows and no story
/// contract counts, so that only the tutorial states decide.
#pragma once

#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/ports/CScreenPort.h"

namespace Brinmoor {

class CTutorialContext final : public ITutorialContext, public CScreenPort<ITutorialContext> {
public:
    bool IsCommentatorShown() const override;
    bool IsHighlightActive() const override;
    EStoryContractState StoryContractState(ServerData::EStoryContract contract) const override;
};

}  // namespace Brinmoor
