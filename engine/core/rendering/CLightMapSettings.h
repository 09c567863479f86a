/// Markers that the light-baking step of content production drives: each object is put in place for baking and
/// brought back afterwards.
#pragma once

#include "engine/core/CScriptableSingleton.h"
#include "platform/base/Enum.h"
#include "platform/scene/Component.h"

#include <optional>

namespace OrvelEngine {

class CConfigLightmapping : public CScriptableSingleton<CConfigLightmapping> {
public:
    static constexpr CAssetPathAttribute assetPath{"Configs"};
    /// How far apart baking layers lie.
    static constexpr float C_INCRESING_Y_VALUE = 200;

    DATA_ASSET(CConfigLightmapping, DataAsset)
};

/// Lifts the object to a height of its own while baking.
class CLightMapSettings : public Component {
public:
    /// Remembers where the object stood only the first time.
    void SetState(int yCounter);
    void Revert();

    float yValue = 0;
    bool automaticSetYValue = true;

private:
    COMPONENT(CLightMapSettings, Component, yValue, automaticSetYValue)

    std::optional<float> prevPositionY;
    std::optional<bool> prevActive;
};

/// Shows or hides the object while baking.
class CLightmappDisable : public Component {
public:
    NESTED_ENUM(ELightmappState, None = 0, Enable = 1, Disable = 2);

    void SetState(bool baking);

    std::string Notes = "Enable - Na bake se zapne. Disable - Na bake se vypne.";
    ELightmappState StateForLightmapping = ELightmappState::None;

private:
    COMPONENT(CLightmappDisable, Component, Notes, StateForLightmapping)
};

}  // namespace OrvelEngine
