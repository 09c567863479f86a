/*
 * Keeps the owning stack and marks the effect initialised; the overriding effects call this before
 * their own setup.
 */
#include "engine/render/CPostProcessBase.h"

namespace OrvelEngine {

void CPostProcessBase::Init(CPostProcessStack* owner) {
    stack = owner;
    IsInitialized = true;
}

}  // namespace OrvelEngine
