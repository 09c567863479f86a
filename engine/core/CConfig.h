/// Presentation assets, one per identifier (a vehicle's icon, a region's scene, a sound's clips), and their lookup.
#pragma once

#include "engine/base/CDebug.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Asset.h"

#include <span>

namespace OrvelEngine {

template <class TId>
class CConfig : public DataAsset {
public:
    TId Id() const { return id; }

    TId id{};
    DERIVED_FIELDS(CConfig, DataAsset, id)
};

/// The assets of one kind by their identifiers, in the order in which they were given.
template <class TEnumId, class TConfig>
    requires std::derived_from<TConfig, CConfig<TEnumId>>
class CResourceManagerBase {
public:
    virtual ~CResourceManagerBase() = default;

    /// Throws `std::invalid_argument` for two assets of one identifier, and then keeps what it had.
    virtual void Init(std::span<const std::shared_ptr<TConfig>> configs) {
        OrderedMap<TEnumId, std::shared_ptr<TConfig>> db;
        for (const std::shared_ptr<TConfig>& config : configs)
            db.Add(config->Id(), config);
        ConfigDb = std::move(db);
    }

    /// Null for an identifier without an asset, logged unless `pLog` is false.
    std::shared_ptr<TConfig> GetConfig(TEnumId pId, bool pLog = true) const {
        if (const std::shared_ptr<TConfig>* found = ConfigDb.Find(pId))
            return *found;
        if (pLog)
            CEngineDebug::LogError(fmt::format("Config with {0} is not present", pId));
        return nullptr;
    }

    std::vector<std::shared_ptr<TConfig>> GetAllConfigs() const {
        std::vector<std::shared_ptr<TConfig>> all;
        for (const auto& [id, config] : ConfigDb)
            all.push_back(config);
        return all;
    }

    OrderedMap<TEnumId, std::shared_ptr<TConfig>> ConfigDb;
};

}  // namespace OrvelEngine
