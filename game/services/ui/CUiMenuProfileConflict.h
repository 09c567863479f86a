/// The choice between two profiles when the account of a sign-in service already holds progress: one card for this
/// device's profile and one for the service's, each with its coins, gold and level. A tap on a card asks once more,
/// and the answer continues the link with that profile; closing the menu gives the link up.
#pragma once

#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "platform/base/Callback.h"
#include "serverdata/config/ids/Services.h"

#include <vector>

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CBaseGame;

/// One value of a card: a number in the grouped format.
class CUiMenuProfileConflictHexa final : public Platform::Component {
public:
    void Set(int value);

private:
    Platform::Ref<Platform::Text> text;
    COMPONENT(CUiMenuProfileConflictHexa, Component, text)
};

class CUiMenuProfileConflict;

struct SProfileInfo {
    ServerData::ELoginService LoginService{};
    int SoftCurency = 0;
    int HardCurency = 0;
    int Level = 0;
};

/// One profile's card. The scene sets which service it stands for.
class CUiMenuProfileConflictHexaGroup final : public Platform::Component {
public:
    void Set(const SProfileInfo& data, Platform::Action onClick);
    void SetActive(bool state);
    ServerData::ELoginService Service() const { return service; }
    const SProfileInfo& CurrentData() const { return currentData; }
    /// Asks to confirm, then runs the card's action.
    void OnClick();
    void DropAction() { actionOnClick = nullptr; }
    /// Where the confirmation opens; the menu hands it over.
    void SetGame(CBaseGame* baseGame) { game = baseGame; }

private:
    void OnCreate() override;

    ServerData::ELoginService service{};
    Platform::Ref<CUiMenuProfileConflictHexa> softCurrency;
    Platform::Ref<CUiMenuProfileConflictHexa> hardCurrency;
    Platform::Ref<CUiMenuProfileConflictHexa> level;
    Platform::Ref<Platform::Button> button;
    COMPONENT(CUiMenuProfileConflictHexaGroup, Component, service, softCurrency, hardCurrency, level, button)

    CBaseGame* game = nullptr;
    Platform::Action actionOnClick;
    SProfileInfo currentData;
};

class CUiMenuProfileConflict final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    void Construct(CBaseGame* baseGame) { game = baseGame; }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::ProfileConflict); }

    void SetData(const SProfileInfo& currentData, const SProfileInfo& remoteData,
                 Platform::Callback<bool> onMigrationAccept, Platform::Action onMigrationDecline);
    /// Opens the menu with two empty sides and no actions, for looking at it.
    void Test();
    void button_Close();

protected:
    void MenuCloseStart() override;

private:
    void OnDestroy() override;
    void DropActions();
    void Choose(bool remote);

    std::vector<Platform::Ref<CUiMenuProfileConflictHexaGroup>> hexasGroups;
    Platform::Ref<Platform::Button> closeButton;
    COMPONENT(CUiMenuProfileConflict, CMenuQuentaBase, hexasGroups, closeButton)

    CBaseGame* game = nullptr;
    Platform::Callback<bool> onMigrationAccept;
    Platform::Action onMigrationDecline;
};

}  // namespace Brinmoor
