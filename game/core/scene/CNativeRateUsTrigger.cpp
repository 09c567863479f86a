/*
 * Listens for finished contracts and, when a story contract qualifies, puts one review prompt into
 * the start-up queue. The queue later runs the action, the dialog runs the store's flow, and its
 * outcome callback sends the analytics event. The story is kept in a field across these steps.
 * Construct must come before Initialize, which already uses the contracts manager.
 */
#include "game/core/scene/CNativeRateUsTrigger.h"

#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/scene/CNativeRateUsDialog.h"
#include "game/services/model/CAnalytics.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticMenuTriggers.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using ServerData::EMenuTriggers;

void CNativeRateUsTrigger::Construct(CPlayerDataContractsManager& contracts, CMenuStartupQueue& queue,
                                     CNativeRateUsDialog& dialog) {
    contractsManager = &contracts;
    startupQueue = &queue;
    nativeRateUs = &dialog;
}

void CNativeRateUsTrigger::Initialize() {
    contractsManager->SubscribeForContractsChange(*this);
}

void CNativeRateUsTrigger::Dispose() {
    contractsManager->UnsubscribeFromContractsChange(*this);
}

void CNativeRateUsTrigger::OnContractFinished(const CContractDecoratorPtr& decorator) {
    const ServerData::EStoryContract story = decorator->Contract->ContractStoryContext.Story;
    // Finishing one contract is not enough: the whole story contract must be finished, and the
    // static config must tie this trigger to it.
    if (!contractsManager->IsStoryContractFinished(story) ||
        !ServerData::CConfigStatic::MenuTriggers().IsReadyToTrigger(story, EMenuTriggers::NativeRateUs))
        return;
    // Stored before queueing, because the analytics callback reads it long after this call has
    // returned.
    storyContractTrigger = story;
    TryEnqueueNativeRateUsMenu();
}

void CNativeRateUsTrigger::TryEnqueueNativeRateUsMenu() {
    // At most one prompt waits in the queue; a further request is dropped, not postponed.
    if (CConfigDebug::PopupsSuppressed() || startupQueue->IsActionOfTypeQueued(EStartupActionType::NativeRateUs))
        return;
    // The action is always available, so the queue's own conditions alone decide when it runs.
    startupQueue->AddDelayedAction(std::make_shared<CStartupAction>(
                                       EStartupActionType::NativeRateUs,
                                       Action(this,
                                              [this] {
                                                  nativeRateUs->TryShow({this, [this](std::optional<bool> shown) {
                                                                             SendAnalyticsOnNativeRateUsOpen(shown);
                                                                         }});
                                              }),
                                       [] { return true; }, 1),
                                   promptDelaySeconds);
}

void CNativeRateUsTrigger::SendAnalyticsOnNativeRateUsOpen([[maybe_unused]] std::optional<bool> result) {
    // The event name joins the stored story and the trigger with an underscore.
    CAnalytics::ShowRateUs(fmt::format("{0}_{1}", storyContractTrigger, EMenuTriggers::NativeRateUs));
}

}  // namespace Brinmoor
