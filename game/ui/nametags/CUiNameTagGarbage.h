/// The tag over a waste dump or a waste container. A dump's tag leads the player through its search: a bobbing
/// showcase icon invites a tap, the tap starts the search with a countdown and a ring that fills over its last five
/// seconds, and then a bobbing reward waits for the tap that claims it. A container's tag has only the showcase: its
/// tap opens the container's reward menu.
#pragma once

#include "game/ui/nametags/CNameTagData.h"
#include "game/ui/nametags/CUiNameTagBase.h"
#include "platform/scene/Routine.h"

#include <map>
#include <vector>

namespace Brinmoor {

class IWasteDumpNameTags;
class IWasteTagObject;

/// The look of one kind of waste.
struct CNameTagTypeData {
    ENameTagGarbageType State = ENameTagGarbageType::None;
    Platform::Ref<Platform::CanvasGroup> CanvasGroup;
    FIELDS(State, CanvasGroup)
};

/// One panel of the tag, shown in its state only.
class CUiNameTagGarbageState : public Platform::Component {
public:
    static constexpr float FadeSeconds = 0.4f;

    /// Hidden at once.
    void Init();
    /// Fades in or out; a fade under way stops where it is.
    void SetState(bool on);
    ENameTagGarbageState State() const { return state; }

private:
    ENameTagGarbageState state = ENameTagGarbageState::None;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    COMPONENT(CUiNameTagGarbageState, Platform::Component, state, canvasGroup)

    Platform::Tween fadeTween;
};

class CUiNameTagGarbage final : public CUiNameTagBaseText {
public:
    /// The search's full length, over which the ring fills.
    static constexpr float WaitDuration = 5;
    static constexpr float BobHeight = 20;
    static constexpr float BobSeconds = 1.5f;
    /// Which bobbing icon each state plays.
    static constexpr size_t RewardIcon = 0;
    static constexpr size_t ShowcaseIcon = 1;

    ENameTagType Type() const override { return ENameTagType::Garbage; }
    ENameTagTextType TextType() const override { return ENameTagTextType::Standard; }

    void Init(CUiNameTagManagerBase& owner, int index) override;
    void UpdateElement() override;
    void OnNameTagSpawned(const CNameTagDataBase& data) override;
    void UpdateData(const CNameTagDataBase& data) override;
    void OnNameTagReleased() override;
    void OnButtonClick() override;
    void Hide(bool state, bool force) override;
    void OnVisibilityChanged(bool visible) override;

    void ChangeState(ENameTagGarbageState next);
    ENameTagGarbageState State() const { return state; }
    ENameTagGarbageType WasteType() const { return wasteType; }
    /// The fill of the search's ring.
    float Progress() const;
    /// Whether the countdown runs.
    bool IsWaiting() const { return waiting; }

    Platform::Ref<Platform::Image> progressImage;
    std::vector<Platform::Ref<Platform::RectTransform>> animationTransforms;
    std::vector<CNameTagTypeData> typeData;
    /// How far, in the tag's own units, it stands over its point on the map. The map's camera stands so far off that
    /// the heap and its search's dust are smaller than the tag there, and a tag centred on them would hide both; so
    /// it rests on its point as a pin does. The city's camera is near enough for the tag to stand centred.
    float liftOnMap = 0;

private:
    void UpdateNameTag(const CNameTagDataGarbage& record);
    void UpdateNameTagType(ENameTagGarbageType type);
    void ResetData();
    void StartWaiting();
    Platform::Routine Wait(int seconds);
    void SetMainTextShown(bool shown);
    void PlayBob(size_t icon);
    void PauseBobs();
    void KillBobs();

    COMPONENT(CUiNameTagGarbage, CUiNameTagBaseText, progressImage, animationTransforms, typeData, liftOnMap)

    std::map<ENameTagGarbageType, Platform::CanvasGroup*> canvasGroups;
    std::map<ENameTagGarbageState, CUiNameTagGarbageState*> states;
    std::vector<Platform::Tween> animationTweens;
    std::vector<Platform::Vec3> animationOrigins;
    IWasteDumpNameTags* wasteDumpNameTagManager = nullptr;
    IWasteTagObject* waste = nullptr;
    ENameTagGarbageState state = ENameTagGarbageState::None;
    ENameTagGarbageType wasteType = ENameTagGarbageType::None;
    Platform::RoutineHandle waitingRoutine;
    bool waiting = false;
};

}  // namespace Brinmoor
