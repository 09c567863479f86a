/// The base of what a mode switch carries: where the new mode should look, and what it should do once it is shown.
/// The modes' own data derive from it: those of the map scenes and live views beside the mode manager, the crate
/// opening's with its feature's model.
#pragma once

#include "game/core/model/CGoToData.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>

namespace Brinmoor {

enum class EGameMode : int32_t;

class CGameModeDataBase {
public:
    virtual ~CGameModeDataBase() = default;

    /// A fresh data for the mode; null for the modes that take none. With the modes' data, beside the mode manager.
    static std::shared_ptr<CGameModeDataBase> GetNew(EGameMode mode);

    /// Absent: the camera keeps its target (the city goes back to where it was left).
    const std::optional<glm::vec3>& CameraWorldPosition() const { return cameraWorldPosition; }
    /// Run once the mode is shown; may be null.
    const std::shared_ptr<const IGoToData>& GoToData() const { return goToData; }

    CGameModeDataBase& SetCameraPosition(glm::vec3 position) {
        cameraWorldPosition = position;
        return *this;
    }
    CGameModeDataBase& SetGoToData(std::shared_ptr<const IGoToData> goTo) {
        goToData = std::move(goTo);
        return *this;
    }

private:
    std::optional<glm::vec3> cameraWorldPosition;
    std::shared_ptr<const IGoToData> goToData;
};

}  // namespace Brinmoor
