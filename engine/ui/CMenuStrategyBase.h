/// How a menu shows up and goes away. A strategy is a data asset that a menu's template lists; each menu works on
/// copies of its own, because a strategy keeps its progress. The menu starts it, asks at once and then once a frame
/// whether it is done, updating it in between, and stops it when it is.
#pragma once

#include "engine/Namespace.h"
#include "platform/scene/Asset.h"

#include <string>

namespace OrvelEngine {

class CMenuBase;

class CMenuStrategyBase : public DataAsset {
public:
    virtual bool IsOpened() const = 0;
    virtual bool IsClosed() const = 0;

    /// What the menu lacks for this strategy, or empty.
    virtual std::string IsValid(const CMenuBase& menu) const = 0;
    /// Adds to the menu what the strategy needs.
    virtual void Validate([[maybe_unused]] CMenuBase& menu) {}

    virtual void OnStartOpening([[maybe_unused]] CMenuBase& menu) {}
    virtual void OnUpdateOpening([[maybe_unused]] CMenuBase& menu) {}
    virtual void OnStopOpening([[maybe_unused]] CMenuBase& menu) {}
    virtual void OnStartClosing([[maybe_unused]] CMenuBase& menu) {}
    virtual void OnUpdateClosing([[maybe_unused]] CMenuBase& menu) {}
    virtual void OnStopClosing([[maybe_unused]] CMenuBase& menu) {}
    /// Puts the menu into its opened look at once.
    virtual void OpenRaw([[maybe_unused]] CMenuBase& menu) {}

    DERIVED_FIELDS(CMenuStrategyBase, DataAsset)
};

}  // namespace OrvelEngine
