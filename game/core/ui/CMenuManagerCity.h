/// The city's menu manager (`ECityMenuId`), in the city scene. It counts the global manager's menus as its own and
/// takes the back key while the city is shown. The operations that open a feature's city menu belong to that feature.
#pragma once

#include "game/core/ui/CMenuManagerQuenta.h"
#include "game/core/ui/IGameScenes.h"

namespace Brinmoor {

class CMenuManagerCity final : public CMenuManagerQuenta, public IEscapeHandler {
public:
    /// By the city's controller.
    void Init() override;
    void Initialize() override;
    void Dispose() override;
    EGameMode GetParentGameMode() const override { return EGameMode::City; }

    /// Closes the top menu; with nothing open the key is not used here.
    bool ProcessEscape() override;
    /// Makes this manager the back key's handler first.
    void OpenPopup(int popupId, std::optional<int> strategy = std::nullopt);

protected:
    std::vector<CMenuManagerQuenta*> GetOtherMenuManagers() const override;
    IEscapeHandler* EscapeHandler() override { return this; }

private:
    COMPONENT(CMenuManagerCity, CMenuManagerQuenta)
};

}  // namespace Brinmoor
