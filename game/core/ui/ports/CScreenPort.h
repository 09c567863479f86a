/// Where a feature's screen plugs into what a model asks of the screens. A model talks to a holder of core, which
/// implements the model's interface and answers with its stand-in until the feature that owns the screen attaches
/// itself, in its `Initialize`. Once the screen detaches, or dies, the stand-in answers again:
///
///     void CCrateOpeningShowcase::Initialize() { rewards->Attach(*this); }
///     void CCrateOpeningShowcase::Dispose() { rewards->Detach(*this); }
///
/// The screen is a component or another `Tracked` object.
#pragma once

#include "platform/base/Lifetime.h"

namespace Brinmoor {

template <class TScreen>
class CScreenPort {
public:
    /// Takes the place of the screen attached before, if any.
    void Attach(TScreen& screen) { attached = Platform::Ref<TScreen>(&screen); }
    /// Only the screen that is attached now; a later one keeps its place.
    void Detach(const TScreen& screen) {
        if (attached.Get() == &screen)
            attached = nullptr;
    }
    /// Null while the stand-in answers.
    TScreen* Attached() const { return attached.Get(); }

protected:
    ~CScreenPort() = default;

private:
    Platform::Ref<TScreen> attached;
};

}  // namespace Brinmoor
