/// The tag over the hyperloop's station in the city: its name, an icon for what the train waits for (its arrival, a
/// load, the dispatch) and a box that counts down to the train's departure or its next arrival. A tap opens the
/// hyperloop's menu.
#pragma once

#include "game/ui/nametags/CNameTagData.h"
#include "game/ui/nametags/CUiNameTagBase.h"
#include "platform/motion/Tween.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Platform {
class CanvasGroup;
}

namespace Brinmoor {

class CMenuManagerCity;

/// The look of one state: the group that is shown while the tag is in it.
struct SNameTagHyperloopState {
    ENameTagHyperLoopState State = ENameTagHyperLoopState::None;
    Platform::Ref<Platform::CanvasGroup> CanvasGroup;
    FIELDS(State, CanvasGroup)
};

class CUiNameTagHyperloop final : public CUiNameTagBaseText {
public:
    static constexpr float TimeFadeSeconds = 0.4f;

    ENameTagType Type() const override { return ENameTagType::Hyperloop; }
    ENameTagTextType TextType() const override { return ENameTagTextType::Standard; }

    void Init(CUiNameTagManagerBase& owner, int index) override;
    void OnNameTagSpawned(const CNameTagDataBase& data) override;
    void UpdateData(const CNameTagDataBase& data) override;
    void UpdateElement() override;
    void SetActive(bool active) override;
    void Hide(bool state, bool force) override;
    void OnButtonClick() override;
    void OnNameTagReleased() override;
    void OnLanguageChanged(OrvelEngine::CTranslation& translation) override;

    /// Fades the time box in or out.
    void SetState(bool on);
    /// The state whose group shows, or `None`.
    ENameTagHyperLoopState ShownState() const;
    /// 0 while nothing counts down.
    int64_t ExpirationTime() const { return expirationTime; }

    std::vector<SNameTagHyperloopState> stateData;
    Platform::Ref<Platform::RectTransform> timeTextTransform;
    Platform::Ref<Platform::CanvasGroup> timeCanvasGroup;

private:
    void UpdateHyperloopData(const CNameTagDataHyperloop& record);
    static int64_t Now();

    COMPONENT(CUiNameTagHyperloop, CUiNameTagBaseText, stateData, timeTextTransform, timeCanvasGroup)

    std::map<ENameTagHyperLoopState, Platform::CanvasGroup*> states;
    int64_t expirationTime = 0;
    int64_t requiredTime = 0;
    Platform::Tween timeTween;
    CUiNameTagText* timeText = nullptr;
    CMenuManagerCity* menuManagerCity = nullptr;
};

}  // namespace Brinmoor
