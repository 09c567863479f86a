/// The orderly end of the application: once every scene has given way to the blank one, everything that is left goes,
/// then the bundles one a frame, the objects kept across loads, and the assets that nothing holds; only then does the
/// application quit. It lives on an object of its own, made for the purpose.
///
///     CExitAppBehaviour::ExitApp();
#pragma once

#include "platform/scene/Component.h"

namespace Brinmoor {

class CExitAppBehaviour final : public Platform::Component {
public:
    static constexpr std::string_view objectName = "ExitApp";

    /// Loads the blank scene alone, then makes the behaviour that ends the rest.
    static void ExitApp();
    void Shutdown();

private:
    Platform::Routine ShutdownRoutine();
    void DestroyEverythingElse();
    void DestroyKeptObjects();

    COMPONENT(CExitAppBehaviour, Platform::Component)
};

}  // namespace Brinmoor
