/// Who the player is, the company's name, icon and frame, the warehouse level, the save-progress markers, and the
/// company icons and frames the player owns. The manager changes the name and visuals, marks visuals as seen, tells
/// which are still locked and which are new, and keeps the warehouse level.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "serverdata/config/game/CConfigStaticHeadquarters.h"
#include "serverdata/config/ids/Leagues.h"
#include "serverdata/protocol/dto/City.h"
#include "serverdata/protocol/dto/Profile.h"

#include <memory>
#include <optional>
#include <span>

namespace Brinmoor {

class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CServerHits;

/// A part's record that takes the server's values of one record of the wire.
template <class TDto>
class IPlayerDataUpdate {
public:
    virtual ~IPlayerDataUpdate() = default;
    virtual void UpdateData(const TDto& dto, EPlayerDataType type) = 0;
};

struct CPlayerDataCompanyVisualBase : IPlayerData {
    explicit CPlayerDataCompanyVisualBase(bool isSeen) : IsSeen(isSeen) {}
    CDataBool IsSeen;
};

/// An owned icon or frame, by its id.
template <class Id, class TDto, class TConfig>
struct CPlayerDataCompanyVisual : CPlayerDataCompanyVisualBase, IPlayerDataUpdate<TDto> {
    using Dto = TDto;
    using Config = TConfig;
    CPlayerDataCompanyVisual(Id id, bool isSeen) : CPlayerDataCompanyVisualBase(isSeen), Icon(id) {}
    /// The id of the record is not compared.
    void UpdateData(const Dto& dto, EPlayerDataType type) override { IsSeen.UpdateValue(dto.IsSeen, type); }
    const Id Icon;
};

struct CPlayerDataCompanyIcon
    : CPlayerDataCompanyVisual<ServerData::ECompanyIcon, ServerData::SCompanyIconDto, ServerData::CConfigStaticIcon> {
    using CPlayerDataCompanyVisual::CPlayerDataCompanyVisual;
    std::string ToString() const;
};

struct CPlayerDataCompanyFrame : CPlayerDataCompanyVisual<ServerData::ECompanyIconFrame, ServerData::SCompanyFrameDto,
                                                          ServerData::CConfigStaticIconFrame> {
    using CPlayerDataCompanyVisual::CPlayerDataCompanyVisual;
    std::string ToString() const;
};

struct CPlayerDataProfile : IPlayerData {
    CPlayerDataProfile(const ServerData::CPlayerDataProfileDto& profile,
                       const ServerData::CHeadquartersDto& headquarters);

    /// A new entry, not seen.
    void AddIcon(ServerData::ECompanyIcon id) { Icons.push_back(std::make_shared<CPlayerDataCompanyIcon>(id, false)); }
    void AddFrame(ServerData::ECompanyIconFrame id) {
        Frames.push_back(std::make_shared<CPlayerDataCompanyFrame>(id, false));
    }

    const std::string PlayerId;
    const std::string PublicUid;
    const int64_t TimeZoneOffset;
    const int64_t FirstEntryTime;
    const bool IsTestPlayer;
    CDataString Name;
    CDataInt WarehouseLevel;
    const int GlobalSeed;
    CDataBool SaveProgressDone;
    CDataInt SaveProgressSeenAt;
    /// 0 until the player chooses.
    CDataEnum<ServerData::ECompanyIcon> CompanyIcon;
    CDataEnum<ServerData::ECompanyIconFrame> CompanyIconFrame;
    std::vector<std::shared_ptr<CPlayerDataCompanyFrame>> Frames;
    std::vector<std::shared_ptr<CPlayerDataCompanyIcon>> Icons;
};

/// What the warehouse's upgrade needs from the city and the warehouse.
class IWarehouseStock {
public:
    virtual ~IWarehouseStock() = default;
    virtual int Population() const = 0;
    /// Absent for a material the player does not own.
    virtual std::optional<int> OwnedMaterial(ServerData::EMaterialId material) const = 0;
};

/// What the unlock rules of company visuals read from other features.
class ICompanyVisualUnlocks {
public:
    virtual ~ICompanyVisualUnlocks() = default;
    virtual ServerData::ELeague HighestAchievedLeague() const = 0;
    /// By the leagues' own ranking.
    virtual bool IsLeagueAtLeast(ServerData::ELeague league, ServerData::ELeague other) const = 0;
    virtual int CompletedHyperloops() const = 0;
    /// Every vehicle of the region owned and its story finished.
    virtual bool IsRegionCompleted(ServerData::ERegion region) const = 0;
};

enum class ECompanyVisualChange : int32_t { None = 0, Icon = 1, Frame = 2 };

class CPlayerDataProfileManager;

/// One visual as the headquarters menu shows it: owned, or not owned and locked until its rule is met. Held by
/// `std::shared_ptr`, since a menu may keep one after the manager has gone; it then reads as locked.
template <class T>
class CPlayerDataCompanyVisualDecorator {
public:
    /// A locked one goes by the rule of `config`.
    CPlayerDataCompanyVisualDecorator(std::shared_ptr<T> entry, const typename T::Config* config,
                                      const CPlayerDataProfileManager& owner);

    bool IsSeen() const { return PlayerData->IsSeen.LocalValue; }
    bool IsLocked() const;

    const std::shared_ptr<T> PlayerData;

private:
    const typename T::Config* lockedBy;
    Platform::Ref<const CPlayerDataProfileManager> manager;
};

using CIconDecorator = CPlayerDataCompanyVisualDecorator<CPlayerDataCompanyIcon>;
using CFrameDecorator = CPlayerDataCompanyVisualDecorator<CPlayerDataCompanyFrame>;

class CPlayerDataProfileManager final : public CPlayerDataManagerBase<CPlayerDataProfile>, public IModifiedDataSection {
public:
    explicit CPlayerDataProfileManager(CPlayerDataProfile& data);

    void Construct(CServerHits& hits, CPlayerDataProgressManager& progress, CPlayerDataCurrencyManager& currencies,
                   ICompanyVisualUnlocks* unlocks, IWarehouseStock* warehouse, IContractsProgress* contracts);

    ServerData::ECompanyIcon GetDefaultIcon() const;
    ServerData::ECompanyIconFrame GetDefaultFrame() const;
    /// The chosen icon, or the default while none is chosen.
    ServerData::ECompanyIcon CompanyIcon() const;
    ServerData::ECompanyIconFrame CompanyIconFrame() const;
    const std::optional<std::string>& CompanyName() const { return data->Name.LocalValue; }
    int WarehouseLevel() const { return data->WarehouseLevel.LocalValue; }
    bool SaveProgressDone() const { return data->SaveProgressDone.LocalValue; }
    const std::string& PlayerId() const { return data->PlayerId; }
    const std::string& PublicUid() const { return data->PublicUid; }
    int64_t TimeZoneOffset() const { return data->TimeZoneOffset; }
    int64_t FirstEntryTime() const { return data->FirstEntryTime; }
    int GlobalSeed() const { return data->GlobalSeed; }

    void UpdateCompanyIcon(ServerData::ECompanyIcon icon);
    void UpdateCompanyIconFrame(ServerData::ECompanyIconFrame frame);
    /// Sends what changed since the last call, if anything.
    void TryRequestChangeCompanyVisuals();
    void RequestChangeCompanyName(std::string name);
    void RequestCompanyVisualsSeen(std::span<const ServerData::ECompanyIcon> seenIcons,
                                   std::span<const ServerData::ECompanyIconFrame> seenFrames);
    void UpdateHeadquarters(const ServerData::CHeadquartersDto& dto, EPlayerDataType type);

    std::shared_ptr<CIconDecorator> GetIcon(ServerData::ECompanyIcon icon) const;
    std::shared_ptr<CFrameDecorator> GetFrame(ServerData::ECompanyIconFrame frame) const;
    /// Neither seen nor locked: the new markers.
    int GetIconsNotSeenCount() const;
    int GetFramesNotSeenCount() const;
    int GetUnlockedFrames() const;

    /// Frames that the server granted; those owned already are skipped.
    void SyncData(std::span<const ServerData::SCompanyFrameDto> frames);
    void SyncModifiedData(const ServerData::CModifiedDataDto& delta) override { SyncData(delta.ModifiedFrames); }

    /// The save-progress prompt was shown at the number of contracts finished now.
    void RequestSetSaveProgressSeenAt();

    /// With `pLocalValue` a prediction; otherwise the server's level.
    void IncreaseWarehouseLevel(int level, bool pLocalValue);
    void SetWarehouseLevel(int level, bool pLocalValue);
    void SetWarehouseUpgradeSeen();
    bool WarehouseUpgradeSeenToday() const;
    /// The next level exists and the population, the soft currency and the materials it needs are there.
    bool WarehouseCanUpgrade() const;

    /// Whether a visual of this configuration is locked now.
    bool IsLockedByRule(const ServerData::CConfigStaticIconBase& config, ServerData::ERegion region) const;

    void Dispose();

    OrvelEngine::CEvent<> OnWarehouseUpgradeSeen;
    OrvelEngine::CEvent<> OnCompanyVisualChanged;

private:
    void OnIconOrFrameChanged(ECompanyVisualChange change);
    template <class T>
    void BuildDecorators(const std::vector<std::shared_ptr<T>>& owned,
                         std::vector<std::shared_ptr<CPlayerDataCompanyVisualDecorator<T>>>& decorators);

    CServerHits* hits = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    ICompanyVisualUnlocks* unlocks = nullptr;
    IWarehouseStock* warehouse = nullptr;
    IContractsProgress* contracts = nullptr;
    std::vector<std::shared_ptr<CIconDecorator>> iconDecorators;
    std::vector<std::shared_ptr<CFrameDecorator>> frameDecorators;
    int32_t iconOrFrameChanged = 0;
};

}  // namespace Brinmoor
