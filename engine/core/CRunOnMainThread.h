/// Runs, once a frame, the actions that other threads have handed to it.
#pragma once

#include "engine/base/CMainThreadActions.h"
#include "platform/scene/Component.h"

#include <memory>

namespace OrvelEngine {

class CRunOnMainThread : public Component {
public:
    ~CRunOnMainThread() override { actions->Close(); }

    /// From any thread. Once the component is destroyed, actions are dropped.
    void AddAction(Action action) { actions->AddAction(std::move(action)); }

    /// What a thread that may outlive the component should hold in its place.
    std::shared_ptr<CMainThreadActions> Queue() const { return actions; }

private:
    void OnUpdate() override { actions->Run(); }
    void OnDestroy() override { actions->Close(); }

    COMPONENT(CRunOnMainThread, Component)

    const std::shared_ptr<CMainThreadActions> actions = std::make_shared<CMainThreadActions>();
};

}  // namespace OrvelEngine
