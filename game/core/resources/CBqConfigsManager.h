/// The list of every presentation asset, by class: the one asset from which the resources fill their tables.
#pragma once

#include "engine/core/CConfigsManager.h"

namespace Brinmoor {

/// The rows of one table, as content writes them: a file for each table and a line for each row.
class CResourceTable : public Platform::DataAsset {
public:
    std::vector<std::shared_ptr<Platform::DataAsset>> rows;
    DATA_ASSET(CResourceTable, DataAsset, rows)
};

class CBqConfigsManager : public OrvelEngine::CConfigsManager {
public:
    /// The 28 classes of the tables.
    std::vector<OrvelEngine::SConfigKind> ConfigTypes() const override;
    /// Files the rows of the tables after the lists that are given as such.
    void Init() override;

    /// Every asset of class `T`; empty, after logging, for a class that is not one of the tables'.
    template <class T>
    std::vector<std::shared_ptr<T>> GetConfigs() const {
        if (!ConfigDictionary.contains(Platform::TypeName<T>())) {
            LogUnknownKind(Platform::TypeName<T>());
            return {};
        }
        return CConfigsManager::GetConfigs<T>();
    }

    std::vector<std::shared_ptr<CResourceTable>> tables;
    DATA_ASSET(CBqConfigsManager, CConfigsManager, tables)

private:
    void LogUnknownKind(std::string_view kind) const;
};

}  // namespace Brinmoor
