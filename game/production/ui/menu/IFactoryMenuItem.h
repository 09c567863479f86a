/// What the parts of the factory menu hear about the factory that it shows.
#pragma once

#include "game/production/model/data/CPlayerDataFactories.h"

namespace Brinmoor {

class CPlayerDataFactoryDecorator;

class IFactoryMenuItem {
public:
    virtual ~IFactoryMenuItem() = default;

    /// `isInitialSet`: the menu has just chosen the factory, so rebuild from `factoryDecorator`; otherwise apply what
    /// changed since `factoryDataPrototype`, the state just before the change. `repaintVisuals`: a different factory
    /// than before is shown, and always for a change.
    virtual void OnFactoryChanged(CPlayerDataFactoryDecorator& factoryDecorator,
                                  const CFactoryDataPrototype& factoryDataPrototype, bool isInitialSet,
                                  bool repaintVisuals) = 0;
};

}  // namespace Brinmoor
