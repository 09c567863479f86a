/*
 * Holds the player's profile, sends its changes to the server and decides which company icons and
 * frames are locked. Changes are written to the local copy first, and responses come back as
 * Remote values. Decorators of owned items share their entries with the player data, so a seen
 * flag set through one shows in both; the others wrap entries of their own. For those, IsLocked
 * calls back into IsLockedByRule, so Construct must run before locks are asked for or requests
 * sent. Icon and frame picks are collected until TryRequestChangeCompanyVisuals sends them
 * together.
 */
#include "game/core/model/CPlayerDataProfile.h"

#include "engine/base/CPlayerPrefsX.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/services/model/CAnalytics.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/protocol/messages/Profile.h"
#include "serverdata/rules/CCompanyVisualRules.h"

#include <algorithm>
#include <utility>

namespace Brinmoor {

using ServerData::ECompanyIcon;
using ServerData::ECompanyIconFrame;

namespace {

constexpr std::string_view warehouseUpgradeSeenKey = "WarehouseUpgradeSeenDay";
/// 100-nanosecond ticks from the start of year 1 to the Unix epoch, and in one day.
constexpr int64_t ticksAtUnixEpoch = 621355968000000000;
constexpr int64_t ticksPerDay = 864000000000;

// A tick is a tenth of a microsecond, hence the factor 10: one second after the Unix epoch adds
// 10,000,000 ticks.
int64_t Ticks(Platform::UtcTime time) {
    return ticksAtUnixEpoch +
           std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count() * 10;
}

// The entries are shared pointers because the decorators built from them later hold the same
// objects.
template <class Entry, class Dto>
std::vector<std::shared_ptr<Entry>> EntriesOf(const std::vector<Dto>& dtos) {
    std::vector<std::shared_ptr<Entry>> entries;
    for (const Dto& dto : dtos)
        entries.push_back(std::make_shared<Entry>(dto.Id, dto.IsSeen));
    return entries;
}

// A frame keeps its id in a field named Icon too, which lets one template serve both kinds. An
// unknown id gives null.
template <class Decorator, class Id>
std::shared_ptr<Decorator> FindDecorator(const std::vector<std::shared_ptr<Decorator>>& decorators, Id id) {
    const auto found =
        std::ranges::find(decorators, id, [](const auto& decorator) { return decorator->PlayerData->Icon; });
    return found == decorators.end() ? nullptr : *found;
}

// A locked item is left out even though it is unseen, so it starts to count once its rule is met.
template <class Decorator>
int CountNew(const std::vector<std::shared_ptr<Decorator>>& decorators) {
    return static_cast<int>(std::ranges::count_if(
        decorators, [](const auto& decorator) { return !decorator->IsSeen() && !decorator->IsLocked(); }));
}

}  // namespace

std::string CPlayerDataCompanyIcon::ToString() const {
    return fmt::format("Icon:{0} IsSeen:{1}", Icon, IsSeen.ToString());
}

std::string CPlayerDataCompanyFrame::ToString() const {
    return fmt::format("Frame:{0} IsSeen:{1}", Icon, IsSeen.ToString());
}

CPlayerDataProfile::CPlayerDataProfile(const ServerData::CPlayerDataProfileDto& profile,
                                       const ServerData::CHeadquartersDto& headquarters)
    : PlayerId(profile.PlayerId),
      PublicUid(profile.PublicUid),
      TimeZoneOffset(profile.TimeZoneOffset),
      FirstEntryTime(profile.FirstEntryTime),
      IsTestPlayer(profile.IsTestPlayer),
      Name(profile.Name),
      WarehouseLevel(profile.WarehouseLevel),
      GlobalSeed(profile.GlobalSeed),
      SaveProgressDone(profile.SaveProgressDone),
      SaveProgressSeenAt(profile.SaveProgressSeenAt),
      CompanyIcon(profile.CompanyIcon),
      CompanyIconFrame(profile.CompanyIconFrame),
      Frames(EntriesOf<CPlayerDataCompanyFrame>(headquarters.Frames)),
      Icons(EntriesOf<CPlayerDataCompanyIcon>(headquarters.Icons)) {}

template <class T>
CPlayerDataCompanyVisualDecorator<T>::CPlayerDataCompanyVisualDecorator(std::shared_ptr<T> entry,
                                                                        const typename T::Config* config,
                                                                        const CPlayerDataProfileManager& owner)
    : PlayerData(std::move(entry)), lockedBy(config), manager(&owner, owner) {}

template <class T>
bool CPlayerDataCompanyVisualDecorator<T>::IsLocked() const {
    // No config means that the player owns the item, so no rule is asked.
    if (!lockedBy)
        return false;
    // Without a manager the rule cannot be checked, and an item that is not owned then counts as
    // locked.
    if (!manager)
        return true;
    // A config type without a Region field still compiles, because the branch below is dropped for
    // it, and its rule gets None.
    ServerData::ERegion region = ServerData::ERegion::None;
    if constexpr (requires { lockedBy->Region; })
        region = lockedBy->Region;
    return manager->IsLockedByRule(*lockedBy, region);
}

// The member templates are defined here and not in the header, so both kinds are instantiated for
// the code that uses them elsewhere.
template class CPlayerDataCompanyVisualDecorator<CPlayerDataCompanyIcon>;
template class CPlayerDataCompanyVisualDecorator<CPlayerDataCompanyFrame>;

// This only wraps the entries. It must not ask for locks, because the collaborators that the rules
// read are set later, in Construct.
CPlayerDataProfileManager::CPlayerDataProfileManager(CPlayerDataProfile& data) : CPlayerDataManagerBase(data) {
    BuildDecorators(data.Icons, iconDecorators);
    BuildDecorators(data.Frames, frameDecorators);
}

template <class T>
void CPlayerDataProfileManager::BuildDecorators(
    const std::vector<std::shared_ptr<T>>& owned,
    std::vector<std::shared_ptr<CPlayerDataCompanyVisualDecorator<T>>>& decorators) {
    // Owned items come first, in the order of the player data, and need no config to appear.
    for (const std::shared_ptr<T>& entry : owned)
        decorators.push_back(std::make_shared<CPlayerDataCompanyVisualDecorator<T>>(entry, nullptr, *this));
    for (const auto* config : ServerData::CConfigStatic::Headquarters().GetAllConfigs<typename T::Config>()) {
        const bool isOwned =
            std::ranges::any_of(owned, [config](const auto& entry) { return entry->Icon == config->Id; });
        // Premium items appear only when owned. With A owned and configs for A, B and a premium C,
        // the list becomes A without a rule, then B with its config and a fresh unseen entry that
        // the player data does not hold; C is absent.
        if (!config->IsPremium && !isOwned)
            decorators.push_back(std::make_shared<CPlayerDataCompanyVisualDecorator<T>>(
                std::make_shared<T>(config->Id, false), config, *this));
    }
}

// The three pointers may be null and are checked where they are used.
void CPlayerDataProfileManager::Construct(CServerHits& serverHits, CPlayerDataProgressManager& progressManager,
                                          CPlayerDataCurrencyManager& currencyManager,
                                          ICompanyVisualUnlocks* visualUnlocks, IWarehouseStock* warehouseStock,
                                          IContractsProgress* contractsProgress) {
    hits = &serverHits;
    progress = &progressManager;
    currencies = &currencyManager;
    unlocks = visualUnlocks;
    warehouse = warehouseStock;
    contracts = contractsProgress;
}

// Taking the front needs a non-empty list, so the config must name at least one default icon; the
// same holds for frames.
ECompanyIcon CPlayerDataProfileManager::GetDefaultIcon() const {
    return ServerData::CConfigStatic::Headquarters().GetDefaultIcons().front();
}

ECompanyIconFrame CPlayerDataProfileManager::GetDefaultFrame() const {
    return ServerData::CConfigStatic::Headquarters().GetDefaultFrames().front();
}

ECompanyIcon CPlayerDataProfileManager::CompanyIcon() const {
    const ECompanyIcon icon = data->CompanyIcon.LocalValue;
    // The zero value means that no icon is set. The default is returned but not stored, so the
    // data still shows that there was no choice.
    return icon == ECompanyIcon{} ? GetDefaultIcon() : icon;
}

ECompanyIconFrame CPlayerDataProfileManager::CompanyIconFrame() const {
    const ECompanyIconFrame frame = data->CompanyIconFrame.LocalValue;
    return frame == ECompanyIconFrame{} ? GetDefaultFrame() : frame;
}

void CPlayerDataProfileManager::UpdateCompanyIcon(ECompanyIcon icon) {
    // Compares with the stored value, not with what CompanyIcon returns: picking the default while
    // nothing is stored still counts as a change.
    if (icon == data->CompanyIcon.LocalValue)
        return;
    data->CompanyIcon.UpdateValue(icon, EPlayerDataType::Local);
    OnIconOrFrameChanged(ECompanyVisualChange::Icon);
}

void CPlayerDataProfileManager::UpdateCompanyIconFrame(ECompanyIconFrame frame) {
    if (frame == data->CompanyIconFrame.LocalValue)
        return;
    data->CompanyIconFrame.UpdateValue(frame, EPlayerDataType::Local);
    OnIconOrFrameChanged(ECompanyVisualChange::Frame);
}

void CPlayerDataProfileManager::OnIconOrFrameChanged(ECompanyVisualChange change) {
    // Picks add up as bits until the next request, so an icon and a frame changed one after the
    // other are both remembered.
    iconOrFrameChanged |= static_cast<int32_t>(change);
    OnCompanyVisualChanged.Invoke();
}

void CPlayerDataProfileManager::TryRequestChangeCompanyVisuals() {
    if (iconOrFrameChanged == 0)
        return;
    // Taken and cleared before sending: a second call without a new pick sends nothing, and a pick
    // made while the request is under way belongs to the next one.
    const int32_t changes = std::exchange(iconOrFrameChanged, 0);
    // The request carries both ids even if only one changed, so an unset one is filled with its
    // default first.
    if (data->CompanyIcon.LocalValue == ECompanyIcon{})
        data->CompanyIcon.UpdateValue(GetDefaultIcon(), EPlayerDataType::Local);
    if (data->CompanyIconFrame.LocalValue == ECompanyIconFrame{})
        data->CompanyIconFrame.UpdateValue(GetDefaultFrame(), EPlayerDataType::Local);
    hits->Hit(ServerData::CHitChangeCompanyIconRequest{.NewIcon = data->CompanyIcon.LocalValue,
                                                       .NewIconFrame = data->CompanyIconFrame.LocalValue},
              false)
        .SuccessCallback({this,
                          [this, changes](const ServerData::CHitChangeCompanyIconResponse& response) {
                              data->CompanyIcon.UpdateValue(response.NewIcon, EPlayerDataType::Remote);
                              data->CompanyIconFrame.UpdateValue(response.NewFrame, EPlayerDataType::Remote);
                              // Only the kinds picked before this request are reported: with just
                              // the icon bit set, the frame event is skipped.
                              if (changes & static_cast<int32_t>(ECompanyVisualChange::Icon))
                                  CAnalytics::HeadquartersLogoChange(data->CompanyIcon.LocalValue);
                              if (changes & static_cast<int32_t>(ECompanyVisualChange::Frame))
                                  CAnalytics::HeadquartersCompanyFrameChange(data->CompanyIconFrame.LocalValue);
                          }})
        .Go();
}

void CPlayerDataProfileManager::RequestChangeCompanyName(std::string name) {
    if (data->Name.LocalValue == name)
        return;
    data->Name.UpdateValue(name, EPlayerDataType::Local);
    hits->Hit(ServerData::CHitChangeCompanyNameRequest{.NewName = name}, false)
        .SuccessCallback({this,
                          [this, name](const ServerData::CHitChangeCompanyNameResponse& response) {
                              data->Name.UpdateValue(response.NewName, EPlayerDataType::Remote);
                              // Reports the name that was asked for, copied into the callback, not
                              // the one the server returned.
                              CAnalytics::HeadquartersCompanyNameChange(name);
                          }})
        .Go();
}

void CPlayerDataProfileManager::RequestCompanyVisualsSeen(std::span<const ECompanyIcon> seenIcons,
                                                          std::span<const ECompanyIconFrame> seenFrames) {
    // Marked locally before the request, so the counts of unseen items drop at once. An id without
    // a decorator is skipped here but still sent.
    for (const ECompanyIcon icon : seenIcons)
        if (const auto decorator = GetIcon(icon))
            decorator->PlayerData->IsSeen.UpdateValue(true, EPlayerDataType::Local);
    for (const ECompanyIconFrame frame : seenFrames)
        if (const auto decorator = GetFrame(frame))
            decorator->PlayerData->IsSeen.UpdateValue(true, EPlayerDataType::Local);
    hits->Hit(ServerData::CHitHeadquartersSeenRequest{.SeenIcons = {seenIcons.begin(), seenIcons.end()},
                                                      .SeenFrames = {seenFrames.begin(), seenFrames.end()}},
              false)
        .SuccessCallback({this,
                          [this](const ServerData::CHitHeadquartersSeenResponse& response) {
                              if (response.NewData)
                                  UpdateHeadquarters(*response.NewData, EPlayerDataType::Remote);
                          }})
        .Go();
}

// Changes only items that have a decorator and ignores other ids; newly owned frames come in
// through SyncData.
void CPlayerDataProfileManager::UpdateHeadquarters(const ServerData::CHeadquartersDto& dto, EPlayerDataType type) {
    for (const ServerData::SCompanyIconDto& icon : dto.Icons)
        if (const auto decorator = GetIcon(icon.Id))
            decorator->PlayerData->UpdateData(icon, type);
    for (const ServerData::SCompanyFrameDto& frame : dto.Frames)
        if (const auto decorator = GetFrame(frame.Id))
            decorator->PlayerData->UpdateData(frame, type);
}

std::shared_ptr<CIconDecorator> CPlayerDataProfileManager::GetIcon(ECompanyIcon icon) const {
    return FindDecorator(iconDecorators, icon);
}

std::shared_ptr<CFrameDecorator> CPlayerDataProfileManager::GetFrame(ECompanyIconFrame frame) const {
    return FindDecorator(frameDecorators, frame);
}

int CPlayerDataProfileManager::GetIconsNotSeenCount() const {
    return CountNew(iconDecorators);
}

int CPlayerDataProfileManager::GetFramesNotSeenCount() const {
    return CountNew(frameDecorators);
}

int CPlayerDataProfileManager::GetUnlockedFrames() const {
    return static_cast<int>(
        std::ranges::count_if(frameDecorators, [](const auto& decorator) { return !decorator->IsLocked(); }));
}

void CPlayerDataProfileManager::SyncData(std::span<const ServerData::SCompanyFrameDto> frames) {
    for (const ServerData::SCompanyFrameDto& frame : frames) {
        // The same delta may be applied twice, and a frame owned already is not owned again.
        if (std::ranges::any_of(data->Frames, [&frame](const auto& entry) { return entry->Icon == frame.Id; }))
            continue;
        data->AddFrame(frame.Id);
        // This relies on AddFrame putting the new entry last.
        const std::shared_ptr<CPlayerDataCompanyFrame>& entry = data->Frames.back();
        entry->IsSeen = CDataBool(frame.IsSeen);
        auto decorator = std::make_shared<CFrameDecorator>(entry, nullptr, *this);
        // A frame shown locked until now keeps its place in the list, and GetFrame finds the owned one.
        const auto locked =
            std::ranges::find(frameDecorators, frame.Id, [](const auto& shown) { return shown->PlayerData->Icon; });
        if (locked == frameDecorators.end())
            frameDecorators.push_back(std::move(decorator));
        else
            *locked = std::move(decorator);
    }
}

void CPlayerDataProfileManager::RequestSetSaveProgressSeenAt() {
    // Without the contracts data the local number stays, yet the request still goes out and its
    // answer supplies the server's number.
    if (contracts)
        data->SaveProgressSeenAt.UpdateValue(contracts->FinishedContractsCount(), EPlayerDataType::Local);
    hits->Hit(ServerData::CHitSignInRewardSeenAtRequest(), false)
        .SuccessCallback({this,
                          [this](const ServerData::CHitSignInRewardSeenAtResponse& response) {
                              data->SaveProgressSeenAt.UpdateValue(response.SaveProgressSeenAt,
                                                                   EPlayerDataType::Remote);
                          }})
        .Go();
}

void CPlayerDataProfileManager::IncreaseWarehouseLevel(int level, bool pLocalValue) {
    // This cell hides the member of the same name, which is the warehouse stock.
    CDataInt& warehouse = data->WarehouseLevel;
    if (pLocalValue) {
        warehouse.UpdateValue(warehouse.LocalValue + level, EPlayerDataType::Local);
        return;
    }
    // Reports each level gained, not just the last: from server level 3, a gain of 2 reports 4 and
    // 5. The loop must precede the update, which changes the ServerValue it counts from.
    for (int gained = warehouse.ServerValue + 1; gained <= warehouse.ServerValue + level; ++gained)
        CAnalytics::WarehouseUpgrade(gained);
    warehouse.UpdateValue(warehouse.ServerValue + level, EPlayerDataType::Remote);
}

void CPlayerDataProfileManager::SetWarehouseLevel(int level, bool pLocalValue) {
    CDataInt& warehouse = data->WarehouseLevel;
    if (pLocalValue) {
        warehouse.UpdateValue(level, EPlayerDataType::Local);
        return;
    }
    // Here the argument is the target, not a gain: from 3, a level of 5 reports 4 and 5. A target
    // at or below the server's level reports nothing but is passed on all the same.
    for (int gained = warehouse.ServerValue + 1; gained <= level; ++gained)
        CAnalytics::WarehouseUpgrade(gained);
    warehouse.UpdateValue(level, EPlayerDataType::Remote);
}

void CPlayerDataProfileManager::SetWarehouseUpgradeSeen() {
    // Takes the server's time, the same clock that WarehouseUpgradeSeenToday reads, so the two
    // days compared there match.
    OrvelEngine::CPlayerPrefsX::SetLong(warehouseUpgradeSeenKey, Ticks(hits->ServerTime().UtcTime()));
    OnWarehouseUpgradeSeen.Invoke();
}

bool CPlayerDataProfileManager::WarehouseUpgradeSeenToday() const {
    const int64_t seen = OrvelEngine::CPlayerPrefsX::GetLong(warehouseUpgradeSeenKey, 0);
    // Whole division gives the number of the UTC day, so 23:59 and 00:01 two minutes later are
    // different days. A missing value reads as 0, which is day 0 and so never today.
    return seen / ticksPerDay == Ticks(hits->ServerTime().UtcTime()) / ticksPerDay;
}

bool CPlayerDataProfileManager::WarehouseCanUpgrade() const {
    const auto* next = ServerData::CConfigStatic::Profile().GetWarehouseLevelInfo(WarehouseLevel() + 1);
    // No config for the next level means there is nothing to upgrade to. An amount equal to the
    // need is enough: 500 pays a price of 500.
    if (!next || !warehouse || warehouse->Population() < next->PopulationNeeded ||
        currencies->GetCurrencyAmount(ServerData::ECurrency::SoftCurrency, EPlayerDataType::Local) < next->Price)
        return false;
    // A material for which the stock gives no amount fails the check even if the need is 0, while
    // an empty list passes.
    return std::ranges::all_of(next->MaterialsNeeded, [this](const ServerData::SMaterial& needed) {
        const std::optional<int> owned = warehouse->OwnedMaterial(needed.Id);
        return owned && *owned >= needed.Value;
    });
}

// Gathers what the player has reached into facts and lets the shared rules judge them. Without
// unlocks the hyperloop count is -1, which lies below even a count of 0.
bool CPlayerDataProfileManager::IsLockedByRule(const ServerData::CConfigStaticIconBase& config,
                                               ServerData::ERegion region) const {
    // Without the other features' data nothing that they count is reached.
    ServerData::SCompanyVisualFacts facts{
        .lastSeenLevel = progress->LastSeenLevel(),
        .completedHyperloops = unlocks ? unlocks->CompletedHyperloops() : -1,
        .completedTransportPasses = progress->CompletedTransportPasses(),
        .completedPremiumTransportPasses = progress->CompletedPremiumTransportPasses(),
        .claimedContainers = progress->ClaimedContainersCount(),
        .firstPlaceLeaguePlacements = progress->FirstPlaceLeaguePlacementsCount(),
        .highestAchievedLeague = unlocks ? unlocks->HighestAchievedLeague() : ServerData::ELeague{}};
    // Without unlocks the facts hold only a default league, so a league requirement is answered as
    // locked here and never reaches the rules.
    if (unlocks)
        facts.isRegionCompleted = [this](ServerData::ERegion completed) {
            return unlocks->IsRegionCompleted(completed);
        };
    else if (config.Requirement == ServerData::ECompanyGraphicSource::HighestAchievedLeague)
        return true;
    return ServerData::CCompanyVisualRules::IsLockedByRule(config, facts, region);
}

void CPlayerDataProfileManager::Dispose() {
    OnWarehouseUpgradeSeen.Dispose();
    OnCompanyVisualChanged.Dispose();
}

}  // namespace Brinmoor
