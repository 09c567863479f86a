/*
 * Passes each question to the attached context and otherwise answers with a neutral default. The
 * context is looked up per call, so two answers in a row may differ if the tutorial attaches or
 * detaches between them.
 */
#include "game/core/ui/ports/CTutorialContext.h"

namespace Brinmoor {

bool CTutorialContext::IsCommentatorShown() const {
    const ITutorialContext* const tutorial = Attached();
    return tutorial && tutorial->IsCommentatorShown();
}

bool CTutorialContext::IsHighlightActive() const {
    const ITutorialContext* const tutorial = Attached();
    return tutorial && tutorial->IsHighlightActive();
}

ITutorialContext::EStoryContractState CTutorialContext::StoryContractState(ServerData::EStoryContract contract) const {
    const ITutorialContext* const tutorial = Attached();
    return tutorial ? tutorial->StoryContractState(contract) : EStoryContractState::Absent;
}

}  // namespace Brinmoor
