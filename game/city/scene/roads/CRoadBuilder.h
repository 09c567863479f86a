/// The road editor: it lays the player's roads as the city loads, runs a road edit while the build-road menu is open,
/// keeps the edit's changes as a net set of created and removed cells, and picks each piece's kind from its
/// neighbours.
#pragma once

#include "engine/base/CEvent.h"
#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

#include <string>

namespace Brinmoor {

ENUM(ERoadBuilderState, None = 0, Building = 1, Destroying = 2);

class CRoadBuilder : public Platform::Component {
public:
    // Construct(...) takes the services that the road builder's Parts name; its owner declares it.

    void Init();
    void Dispose();
    /// Lays the player data's roads, once the city's pools are ready and before the buildings.
    Platform::Routine BuildRoadsServer();
    void EnableBuilder();
    void SetBuilderState(ERoadBuilderState state);
    void DisableBuilder();
    void OnAcceptButtonClick();
    void OnCancelButtonClick();
    void StartTutorial(Platform::Action onComplete);
    void GetUpdatedRoads(std::string& created, std::string& removed) const;

    bool IsActive() const { return state != ERoadBuilderState::None; }
    bool IsLoaded() const { return isLoaded; }
    ERoadBuilderState State() const { return state; }
    OrvelEngine::CEvent<> OnRoadsChange;

private:
    COMPONENT(CRoadBuilder, Platform::Component)

    // The rest is the road builder's own; its owner fills it in.
    ERoadBuilderState state = ERoadBuilderState::None;
    bool isLoaded = false;
};

}  // namespace Brinmoor
