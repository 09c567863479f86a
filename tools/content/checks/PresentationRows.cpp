// Every identifier that the game shows has its row in the presentation tables, no identifier has two, and every link
// of a row names an asset of a bundle that the game knows.
#include "engine/core/bundles/CBundleManagerBase.h"
#include "game/core/resources/CPresentationLinks.h"
#include "game/core/resources/CResources.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "platform/scene/AssetType.h"
#include "platform/scene/Prefab.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticSpecialOffers.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CProductBase.h"
#include "tools/content/ContentCheck.h"

#include <bit>

namespace Tools {
namespace {

using namespace Brinmoor;

constexpr std::string_view tablesName = "Configs/ConfigsDb";
constexpr std::string_view bundleManagerName = "Singletons/_BundleManager";

/// A product that some set of special offers holds: only those have cards, and so rows.
bool IsSpecialOffer(ServerData::EProductId id) {
    const auto& sets = ServerData::CConfigStatic::SpecialOffers();
    for (const ServerData::ESpecialOfferType type : EnumValues<ServerData::ESpecialOfferType>())
        for (const ServerData::CStaticSpecialOffersSet* set : sets.GetSpecialOffers(type))
            if (set->Contains(id))
                return true;
    return false;
}

/// A crate that the shop sells or a pack of it gives, whose contents are drawn as it opens: its card shows the
/// crate's picture from its row. A vehicle or a set of rewards that comes whole shows what it holds instead.
bool IsShopCrate(ServerData::ERewardId id) {
    const auto& rewards = ServerData::CConfigStatic::Rewards();
    if (!rewards.IsRewardDefined(id) || !rewards.Get<ServerData::CRewardGenerated>(id))
        return false;
    for (const auto& [productId, product] : ServerData::CConfigStatic::StoreSortiment().Products)
        if (product && product->ContainsReward(id))
            return true;
    for (const ServerData::ESpecialRewardPack kind : EnumValues<ServerData::ESpecialRewardPack>())
        if (const ServerData::CConfigSpecialRewardPack* pack = rewards.GetSpecialRewardPack(kind))
            for (const ServerData::CConfigSpecialRewardPackReward& step : pack->RewardIds)
                if (std::ranges::find(step.RewardIds, id) != step.RewardIds.end())
                    return true;
    return false;
}

/// An identifier that stands for a thing, not for none of them or a set of them.
template <class Key>
bool IsShown(Key id) {
    if constexpr (std::same_as<Key, ServerData::EProductId>)
        return IsSpecialOffer(id);
    if constexpr (std::same_as<Key, ServerData::ERewardId>)
        return IsShopCrate(id);
    const auto value = static_cast<uint32_t>(id);
    if constexpr (std::same_as<Key, ServerData::ERarity> || std::same_as<Key, ServerData::ETransportType>)
        return std::has_single_bit(value);
    return value != 0;
}

class PresentationCheck {
public:
    explicit PresentationCheck(CheckedContent& content) : content(content) {}

    void Run() {
        // Content without the game's tables, such as a tool's, presents nothing. The game's root object names them.
        if (!content.Knows(DataAsset::kind, tablesName))
            return;
        db = content.Find<CBqConfigsManager>(tablesName);
        if (!db)
            throw DataError(fmt::format("'{}' is no list of presentation tables", tablesName));
        db->Init();
#define CHECK_RESOURCE_TABLE(Manager, Property, field, Key, Asset) CheckTable<Manager, Key, Asset>(#Asset);
        RESOURCE_TABLES(CHECK_RESOURCE_TABLE)
#undef CHECK_RESOURCE_TABLE
    }

private:
    /// Those of the bundle manager's records.
    const std::set<int>& BundleIds() {
        if (bundleIds)
            return *bundleIds;
        bundleIds.emplace();
        const std::shared_ptr<Prefab> holder = content.Find<Prefab>(bundleManagerName);
        const auto* const manager = holder ? holder->Root().Get<OrvelEngine::CBundleManagerBase>() : nullptr;
        if (!manager)
            throw DataError(fmt::format("there is no bundle manager, '{}'", bundleManagerName));
        for (const auto& bundle : manager->bundles)
            if (bundle)
                bundleIds->insert(bundle->Id());
        return *bundleIds;
    }

    template <class Manager, class Key, class Asset>
    void CheckTable(std::string_view assetName) {
        const std::vector<std::shared_ptr<Asset>> rows = db->GetConfigs<Asset>();
        const uint32_t origin = OriginOf(rows);
        try {
            Manager().Init(rows);
        } catch (const std::invalid_argument&) {
            throw DataError(fmt::format("two rows of {} have one identifier", assetName), origin);
        }
        for (const Key id : EnumValues<Key>())
            if (IsShown(id) && std::ranges::none_of(rows, [&](const auto& row) { return row->Id() == id; }))
                throw DataError(fmt::format("the {} {} has no row of {}", DescribeEnum(id).Name(), id, assetName),
                                origin);
        for (const std::shared_ptr<Asset>& row : rows)
            CheckLinks(*row, origin);
    }

    /// Where the table that holds these rows is written.
    template <class Asset>
    uint32_t OriginOf(const std::vector<std::shared_ptr<Asset>>& rows) const {
        for (const std::shared_ptr<CResourceTable>& table : db->tables)
            if (table && !rows.empty() && std::ranges::count(table->rows, rows.front()) > 0)
                return content.OriginOf(DataAsset::kind, table->name);
        return content.OriginOf(DataAsset::kind, tablesName);
    }

    void CheckLinks(const DataAsset& row, uint32_t origin) {
        for (const SBundleLink& link : PresentationLinks(row)) {
            if (!link.Object.IsAssigned())
                continue;
            const std::string& name = link.Object.FileName();
            if (!BundleIds().contains(link.BundleId))
                throw DataError(fmt::format("the link to '{}' names the bundle {}, which the game does not know", name,
                                            link.BundleId),
                                origin);
            if (!content.Knows(Sprite::kind, name) && !content.Knows(Prefab::kind, name) &&
                !content.Knows(Mesh::kind, name))
                throw DataError(fmt::format("the link of a row of {} names '{}', which is no sprite, model or mesh",
                                            row.Type().name, name),
                                origin);
        }
    }

    CheckedContent& content;
    std::shared_ptr<CBqConfigsManager> db;
    std::optional<std::set<int>> bundleIds;
};

void CheckPresentationRows(CheckedContent& content) {
    PresentationCheck(content).Run();
}

const ContentCheck presentationRows{.name = "presentation rows", .once = CheckPresentationRows};
DEFINE_CONTENT_CHECK(presentationRows)

}  // namespace
}  // namespace Tools
