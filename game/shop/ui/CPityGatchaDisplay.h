/// The shop box's line on its pity counter: "Legendary in" and the number of openings left before the box must give
/// a legendary vehicle, in the legendary colour, beside the legendary flag. The translation marks with {0} where the
/// first of the two text fields ends, so that the flag can stand between them, and with {1} where the count goes.
#pragma once

#include "game/ui/widgets/CUiSmallWidgets.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"
#include "serverdata/config/ids/Rewards.h"

#include <string>

namespace OrvelEngine {
class CTranslation;
}

namespace Brinmoor {

class CPlayerDataPityGatchaManager;

class CPityGatchaDisplay final : public Platform::Component {
public:
    /// Where the first field moves to the right, for a language whose words come in another order.
    static constexpr float koreanOffsetX = 80;

    void Construct(CPlayerDataPityGatchaManager& manager) { pityGatchaManager = &manager; }
    void Init();
    /// While shown, the count follows the server's figures.
    void SetActive(bool state);
    void Set(ServerData::ERewardId rewardId);
    void Refresh() { Set(id); }

    /// The two fields' texts as `Set` splits the translation.
    static std::pair<std::string, std::string> SplitText(std::string_view pattern, std::string_view color, int count);

private:
    void OnDestroy() override;
    void OnLanguageChanged(OrvelEngine::CTranslation& translation);

    Platform::Ref<Platform::Text> text1;
    Platform::Ref<Platform::Text> text2;
    Platform::Ref<CUiRarityIconWithBg> rarityIcon;
    ServerData::ERewardId id = ServerData::ERewardId::None;
    COMPONENT(CPityGatchaDisplay, Platform::Component, text1, text2, rarityIcon, id)

    CPlayerDataPityGatchaManager* pityGatchaManager = nullptr;
    bool active = false;
    float originalOffsetX = 0;
};

}  // namespace Brinmoor
