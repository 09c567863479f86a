/// Queues the platform's review prompt after the story contracts that the menu triggers name, as a pop-up of the
/// start-up queue, and reports each prompt to analytics with the contract that led to it.
#pragma once

#include "game/contracts/model/CPlayerDataContracts.h"
#include "platform/base/Lifetime.h"
#include "platform/scene/Container.h"
#include "serverdata/config/ids/StoryContracts.h"

#include <optional>

namespace Brinmoor {

class CMenuStartupQueue;
class CNativeRateUsDialog;
class CPlayerDataContractsManager;

class CNativeRateUsTrigger final : public Platform::Tracked,
                                   public Platform::IInitializable,
                                   public Platform::IDisposable,
                                   public IContractFinished {
public:
    static constexpr float promptDelaySeconds = 2;

    void Construct(CPlayerDataContractsManager& contracts, CMenuStartupQueue& queue, CNativeRateUsDialog& dialog);
    void Initialize() override;
    void Dispose() override;
    void OnContractFinished(const CContractDecoratorPtr& decorator) override;
    void TryEnqueueNativeRateUsMenu();
    /// Whatever the prompt's outcome.
    void SendAnalyticsOnNativeRateUsOpen(std::optional<bool> result);

private:
    CNativeRateUsDialog* nativeRateUs = nullptr;
    CPlayerDataContractsManager* contractsManager = nullptr;
    CMenuStartupQueue* startupQueue = nullptr;
    ServerData::EStoryContract storyContractTrigger{};
};

}  // namespace Brinmoor
