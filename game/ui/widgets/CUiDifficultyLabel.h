/// A challenge's difficulty as a label: a background, a text colour and a name for each difficulty, as the scene sets
/// them. The name follows the language while the label shows.
///
///     label->Repaint(challenge.Difficulty);
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/LiveEvents.h"

#include <vector>

namespace OrvelEngine {
class CTranslation;
}

namespace Brinmoor {

class CUiDifficultyLabel : public Platform::Component {
public:
    struct CDifficultyLabelData {
        ServerData::EChallengeDifficulty Difficulty = ServerData::EChallengeDifficulty::None;
        std::shared_ptr<Platform::Sprite> Sprite;
        Platform::Color TextColor{1, 1, 1, 1};
        std::string TextLangKey;
        FIELDS(Difficulty, Sprite, TextColor, TextLangKey)
    };

    void Init();
    /// Nothing for the difficulty shown already.
    void Repaint(ServerData::EChallengeDifficulty difficulty);

    ServerData::EChallengeDifficulty CurrentDifficulty() const { return currentDifficulty; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLanguageChanged();
    const CDifficultyLabelData* Row() const;
    void RefreshText();
    Platform::Routine Redraw();

    OrvelEngine::CUiImage labelBg;
    OrvelEngine::CUiText text;
    std::vector<CDifficultyLabelData> labelData;
    COMPONENT(CUiDifficultyLabel, Platform::Component, labelBg, text, labelData)

    ServerData::EChallengeDifficulty currentDifficulty = ServerData::EChallengeDifficulty::None;
};

}  // namespace Brinmoor
