/// A crate scene made by hand: the manager over a turntable of twelve stand-in pedestals, a podium and an animator
/// that write down what they are told, stand-ins for the menus and the vehicle's film, and the player data of a new
/// player on the real local server. The test wheel shows the ids that a test gives it and stops where it is told.
#pragma once

#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/crates/scene/CCrateOpeningWheelBase.h"
#include "game/crates/scene/ICrateOpeningItemHolder.h"
#include "game/crates/scene/ICrateOpeningScreens.h"
#include "game/crates/scene/ICrateOpeningWheelParts.h"
#include "platform/scene/Node.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/StageTest.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace Brinmoor::Testing {

/// The id of the n-th item of a test's list: no vehicle has it, so the player owns none.
constexpr int32_t Item(int n) {
    return 7000 + n;
}

/// What the stand-ins were told, in order.
using CCallLog = std::vector<std::string>;

class CTestItem final : public CCrateOpeningItemBase {
public:
    using CCrateOpeningItemBase::CCrateOpeningItemBase;
};

class CTestHolder final : public Platform::Component, public ICrateOpeningItemHolder {
public:
    void Init(CCrateOpeningWheelBase&, int pYaw) override { yaw = pYaw; }
    void SetReward(CCrateOpeningItemBase& item) override { rewardId = item.Id; }
    void SetRewardState(bool state) override { lit = state; }
    void UpdateRotationSpeed(float) override {}
    void Animate() override { ++hopsOut; }
    void ResetAnimation() override { ++hopsBack; }
    void UpdateGlass(int32_t) override {}
    void DisableGlass() override { glassOff = true; }
    void SetState(bool) override {}
    void Release() override {
        rewardId = -1;
        lit = false;
    }

    int yaw = 0;
    int32_t rewardId = -1;
    int hopsOut = 0;
    int hopsBack = 0;
    bool lit = false;
    bool glassOff = false;
    COMPONENT(CTestHolder, Platform::Component)
};

class CTestPodium final : public Platform::Component, public ICrateOpeningPodium {
public:
    void Init(CCrateOpeningWheelBase&) override {}
    void ChangeState(ECrateOpeningState state) override { states.push_back(state); }
    void Release() override {}
    void OnMiddleItemChange(CCrateOpeningItemBase* item) override { middle = item ? item->Id : -1; }
    void Preload() override {}
    void ReleaseReward() override {}
    void UpdateRotation(float) override {}
    Platform::Node* ReflectionPoint() const override { return nullptr; }

    std::vector<ECrateOpeningState> states;
    int32_t middle = -1;
    COMPONENT(CTestPodium, Platform::Component)
};

class CTestAnimator final : public Platform::Component, public ICrateOpeningAnimatorManager {
public:
    void Init(CCrateOpeningWheelBase&) override {}
    void ChangeState(ECrateOpeningState) override {}
    void Release() override {}
    void ExplodeCrate() override {
        if (log)
            log->push_back("explode");
    }

    CCallLog* log = nullptr;
    COMPONENT(CTestAnimator, Platform::Component)
};

struct CStandInMenus final : ICrateOpeningMenus {
    void OpenWheelVehicle(const std::shared_ptr<CGameModeDataCrateOpening>&) override {
        log.push_back("wheel vehicle");
    }
    void OpenWheelScrew(const std::shared_ptr<CGameModeDataCrateOpening>&) override { log.push_back("wheel screw"); }
    void OpenWheelSpecialItem(const std::shared_ptr<CGameModeDataCrateOpening>&) override {
        log.push_back("wheel special item");
    }
    void OpenShowcaseVehicle(const std::shared_ptr<CGameModeDataCrateOpening>&, ServerData::EVehicleId vehicle,
                             ServerData::ERegion) override {
        log.push_back(fmt::format("showcase vehicle {}", int(vehicle)));
    }
    void OpenShowcaseScrew(const std::shared_ptr<CGameModeDataCrateOpening>&, ServerData::ERarity, int) override {
        log.push_back("showcase screw");
    }
    void OpenShowcaseScrewCompensation(const std::shared_ptr<CGameModeDataCrateOpening>&,
                                       std::span<const ServerData::SCurrency>) override {
        log.push_back("showcase compensation");
    }
    void OpenShowcaseSpecialItem(const std::shared_ptr<CGameModeDataCrateOpening>&,
                                 const CCrateOpeningItemBase&) override {
        log.push_back("showcase special item");
    }
    void UpdateWheelVehicle(ServerData::EVehicleId vehicle) override {
        log.push_back(fmt::format("wheel shows vehicle {}", int(vehicle)));
    }
    void UpdateWheelScrew(int screwCount, ServerData::ERarity rarity) override {
        log.push_back(fmt::format("wheel shows {} {} screws", screwCount, EnumName(rarity)));
    }
    void UpdateWheelSpecialItem(const CCrateOpeningItemBase& item) override {
        log.push_back(fmt::format("wheel shows special item {}", item.Id));
    }
    void SetSpeedUpState(bool state) override { log.push_back(state ? "speed-up on" : "speed-up off"); }
    void SetVehicleWheelProcessing(bool state) override { log.push_back(state ? "processing" : "responsive"); }
    void PlayVehicleWheelGlass(EVehicleGlassState state, float) override {
        log.push_back(fmt::format("glass {}", EnumName(state)));
    }
    int OpenMenuCount() override { return openMenus; }
    void CloseAllMenus() override { log.push_back("close all"); }

    CCallLog log;
    /// The wheel's own menu, unless a test opens another over it.
    int openMenus = 1;
};

struct CTestShowcase final : ICrateOpeningVehicleShowcase {
    void InitData(ServerData::EVehicleId pVehicle, Platform::Action pOnComplete) override {
        vehicle = pVehicle;
        onComplete = std::move(pOnComplete);
        if (withoutFilm)
            onComplete();
    }
    /// As for a vehicle without camera moves: the film is over as it starts.
    bool withoutFilm = false;
    ServerData::EVehicleId vehicle{};
    Platform::Action onComplete;
};

class CTestWheel final : public CCrateOpeningWheelBase {
public:
    ECrateOpeningType Type() const override { return type; }
    bool IsItemNew(const CCrateOpeningItemBase&) const override { return false; }
    float ComputeVariableRotation(const CCrateOpeningItemBase*) override { return offset; }
    std::vector<CCrateOpeningItemBase*> GetInitWheelItems() override;
    void OpenRewardShowcase(int32_t rewardId) override { shownReward = rewardId; }
    /// As the vehicle wheel does: its menu's card shows the item as a vehicle.
    void ShowInMenu(CCrateOpeningItemBase* item) override;

    /// The turntable, the pedestal's template and the pool below the wheel's node.
    void Build();
    CTestHolder& Holder(int index) const { return dynamic_cast<CTestHolder&>(*ItemHolder(index)); }
    /// The ids on the twelve pedestals, holder by holder.
    std::vector<int32_t> PedestalIds() const;

    ECrateOpeningType type = ECrateOpeningType::Vehicle;
    float offset = 15;
    /// The crate's list; 0 stands for an item without a model.
    std::vector<int32_t> ids;
    int32_t shownReward = 0;
    std::vector<std::unique_ptr<CTestItem>> items;
    COMPONENT(CTestWheel, CCrateOpeningWheelBase)
};

class CTestManager final : public CCrateOpeningManager {
public:
    void LoadPreviousGameMode() override { ++leaves; }
    void SetCurves(Platform::Curve start, Platform::Curve end) {
        curveStartAnimation = std::move(start);
        curveEndAnimation = std::move(end);
    }

    int leaves = 0;
    COMPONENT(CTestManager, CCrateOpeningManager)
};

class CrateOpeningScene : public ::Testing::StageTest {
protected:
    /// On a new player, or on the state of a preset of the server's; without the stand-in podium and animator, for a
    /// test that puts the real ones under the wheel.
    explicit CrateOpeningScene(std::string preset = {}, bool standInParts = true);

    /// Another wheel of another kind, beside the first.
    CTestWheel& AddWheel(ECrateOpeningType type, std::vector<int32_t> ids);
    /// The managers' `Init`, once every wheel is there.
    void InitScene();

    /// A crate bought in the shop, shown on the turntable.
    static std::shared_ptr<CGameModeDataCrateOpening> ShopCrate(ServerData::ERewardId crate);
    /// A reward as the server reveals it.
    static std::shared_ptr<CPlayerQueuedReward> Revealed(ServerData::EVehicleId vehicle, ServerData::ERewardId crate,
                                                         std::string guid = "revealed");
    /// From the player's tap on the wheel menu to the server's answer, which is at once here.
    void BuyWith(std::shared_ptr<CPlayerQueuedReward> reward);

    CLocalGame game;
    CLocalManagers client{game};
    /// Runs frames until the wheel leaves `state`, at most `seconds` long.
    void RunWhile(ECrateOpeningState state, float seconds = 30);
    CStandInMenus menus;
    CTestShowcase showcase;
    CTestManager* manager = nullptr;
    CTestWheel* wheel = nullptr;
    CTestPodium* podium = nullptr;
    Platform::Node* root = nullptr;
};

}  // namespace Brinmoor::Testing
