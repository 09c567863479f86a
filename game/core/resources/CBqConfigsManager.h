/// The list of every presentation asset, by class: the one asset from which the resources fill their tables.
#pragma once

#include "engine/core/CConfigsManager.h"

namespace Brinmoor {

class CBqConfigsManager : public OrvelEngine::CConfigsManager {
public:
    /// The 28 classes of the tables.
    std::vector<OrvelEngine::SConfigKind> ConfigTypes() const override;

    /// Every asset of class `T`; empty, after logging, for a class that is not one of the tables'.
    template <class T>
    std::vector<std::shared_ptr<T>> GetConfigs() const {
        if (!ConfigDictionary.contains(Platform::TypeName<T>())) {
            LogUnknownKind(Platform::TypeName<T>());
            return {};
        }
        return CConfigsManager::GetConfigs<T>();
    }

    DATA_ASSET(CBqConfigsManager, CConfigsManager)

private:
    void LogUnknownKind(std::string_view kind) const;
};

}  // namespace Brinmoor
