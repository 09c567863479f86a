/// Varies an animation: each time the animator enters (and, for the plain kind, leaves) the named state, one of the
/// ids is drawn and set as the animator's parameter.
#pragma once

#include "engine/base/CDebug.h"
#include "platform/motion/Animator.h"

namespace OrvelEngine {

class CAnimationPlayRandom : public Component {
public:
    std::string parameter;
    std::vector<int> ids;
    /// The animator's state that this watches.
    std::string state;
    int layer = 0;
    Ref<Animator> animator;

protected:
    /// Also when the state is left.
    virtual bool OnExitToo() const { return true; }
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Entered(int stateLayer, const std::string& name);
    void Exited(int stateLayer, const std::string& name);
    void Pick();

    COMPONENT(CAnimationPlayRandom, Component, parameter, ids, state, layer, animator)

    bool inited = false;
};

/// Draws only on entering, for a blend parameter.
class CAnimationPlayRandomBlend : public CAnimationPlayRandom {
protected:
    bool OnExitToo() const override { return false; }

private:
    COMPONENT(CAnimationPlayRandomBlend, CAnimationPlayRandom)
};

}  // namespace OrvelEngine
