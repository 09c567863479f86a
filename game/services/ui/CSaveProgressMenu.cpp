/*
 * Prompts the player to save the progress after certain story contracts and runs the menu that
 * does it. `CSaveProgressTrigger` listens for finished contracts and puts a delayed action in the
 * startup queue; the action opens the menu through the registered opener. The menu shows the
 * reward and a button that starts an attempt with the platform's service, and reports back to the
 * trigger once it is open. `SaveProgressDone` is checked at several stages, because the progress
 * may be saved at any time between them.
 */
#include "game/services/ui/CSaveProgressMenu.h"

#include "engine/ui/CTranslation.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/base/CObjectList.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/resources/CConfigMaterial.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/services/ui/CAccountMigration.h"
#include "game/services/ui/CMenuServiceLogin.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/rewards/CRewardDataBase.h"
#include "serverdata/config/shop/CConfigStaticMenuTriggers.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CSaveProgressTrigger)
SCENE_OBJECT(Base, CSaveProgressTrigger);
DEFINE_COMPONENT(CSaveProgressMenuReward)
DEFINE_COMPONENT(CSaveProgressMenuLoginButton)
DEFINE_COMPONENT(CSaveProgressMenu)

namespace {

void OpenSaveProgressMenu(CMenuManagerGlobal& menus) {
    menus.OpenMenu(int(EGlobalMenuId::SaveProgress));
}

}  // namespace

// Ties the opener type to the function above, so the trigger can open the menu by type with
// `Open<SOpenSaveProgressMenu>()`.
REGISTER_MENU_OPENER(SOpenSaveProgressMenu, OpenSaveProgressMenu)

// --- the trigger

void CSaveProgressTrigger::Construct(CPlayerDataContractsManager& contracts, CMenuManagerGlobal& menus,
                                     CMenuStartupQueue& queue, CPlayerDataProfileManager& profile) {
    contractsManager = &contracts;
    menuManager = &menus;
    startupQueue = &queue;
    profileManager = &profile;
}

// With the progress already saved there is nothing to prompt for, so the trigger never subscribes.
// `subscribed` records which case applied.
void CSaveProgressTrigger::Initialize() {
    if (profileManager->SaveProgressDone())
        return;
    contractsManager->SubscribeForContractsChange(*this);
    subscribed = true;
}

void CSaveProgressTrigger::Dispose() {
    Unsubscribe();
}

// May be called repeatedly: after `OnContractFinished` has unsubscribed, the call from `Dispose`
// finds `subscribed` false and does nothing to the manager.
void CSaveProgressTrigger::Unsubscribe() {
    if (subscribed)
        contractsManager->UnsubscribeFromContractsChange(*this);
    subscribed = false;
}

void CSaveProgressTrigger::OnContractFinished(const CContractDecoratorPtr& decorator) {
    // The progress may have been saved since `Initialize`, so the first contract finished after
    // that ends the subscription.
    if (profileManager->SaveProgressDone()) {
        Unsubscribe();
        return;
    }
    const EStoryContract story = decorator->Contract->ContractStoryContext.Story;
    // Both must hold: the contract's story is finished, and the config names that story as a
    // moment for this prompt. Other contracts pass without effect.
    if (contractsManager->IsStoryContractFinished(story) &&
        CConfigStatic::MenuTriggers().IsReadyToTrigger(story, EMenuTriggers::SaveProgress))
        TryEnqueueMenu();
}

// Keeps to one prompt at a time. The two checks cover different stages: the startup queue holds
// the request during its delay, the menu manager knows the menu once it is queued or open. Two
// contracts finishing close together therefore give one prompt.
void CSaveProgressTrigger::TryEnqueueMenu() {
    constexpr int menu = int(EGlobalMenuId::SaveProgress);
    if (CConfigDebug::PopupsSuppressed() || menuManager->IsMenuActiveOrInQueue(menu) ||
        startupQueue->IsActionOfTypeQueued(EStartupActionType::SaveProgress))
        return;
    // The condition is constantly true, so it never holds the action back; `delaySeconds` puts
    // time between the finished contract and the prompt.
    startupQueue->AddDelayedAction(std::make_shared<CStartupAction>(
                                       EStartupActionType::SaveProgress,
                                       Action(this, [this] { menuManager->Open<SOpenSaveProgressMenu>(); }),
                                       [] { return true; }, 1),
                                   delaySeconds);
}

// Called by the menu when its opening ends, so a prompt that was queued but never opened is not
// recorded as seen.
void CSaveProgressTrigger::OnMenuOpened() {
    profileManager->RequestSetSaveProgressSeenAt();
}

// --- the menu

void CSaveProgressMenuReward::Init() {
    // Without a configured reward the text and picture stay as the scene has them.
    const auto* reward = CConfigStatic::Rewards().Get<CRewardConstant>(ERewardId::SaveYourProgress);
    if (!reward || reward->reward.empty())
        return;
    rewardId = reward->reward.front().currency;
    // Uses no particular region, unlike the sign-in rows and the settings button, which pass the
    // highest unlocked one. An amount of 50 is shown as "50x".
    rewardValue = SaveProgressRewardAmount(ERegion::None);
    value->SetText(fmt::format("{}x", rewardValue));
    // The picture is optional: if the resources or the currency's config are missing, the amount
    // still shows.
    if (const CResources* resources = CResources::Instance())
        if (const std::shared_ptr<CConfigCurrency> config = resources->Currencies().GetConfig(rewardId))
            image->SetSprite(CImageData::GetBestImage(config->Images(), EImageSize::L_or_Xl));
}

// The label is set once now and again at each language change, so an open menu follows the new
// language.
void CSaveProgressMenuLoginButton::Init(CAccountMigration& migration) {
    accountMigration = &migration;
    SetText();
    if (OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance())
        language.Add(translation->OnLanguageChanged, this, [this] { SetText(); });
    CButtonDebugger::OnClickAddListener(*button, {this, &CSaveProgressMenuLoginButton::DoLogin});
}

// A missing translation leaves the label empty rather than showing the key.
void CSaveProgressMenuLoginButton::SetText() {
    if (const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance())
        text->SetText(translation->GetText("SaveProgress.SignInGooglePlay").value_or(""));
}

void CSaveProgressMenuLoginButton::DoLogin() {
    accountMigration->TryMigrate(PlatformLoginService());
}

void CSaveProgressMenuLoginButton::OnDestroy() {
    // Ends the language subscription before the component goes, as its callback uses `this` and
    // would otherwise run on a destroyed button.
    language.Stop();
    Component::OnDestroy();
}

void CSaveProgressMenu::Construct(CPlayerDataProfileManager& profile, CPlayerDataProgressManager& progress,
                                  CMenuManagerGlobal& menus, CPlayerDataCurrencyManager& currencies,
                                  CSaveProgressTrigger& trigger, CAccountMigration& migration) {
    ProfileManager = &profile;
    ProgressManager = &progress;
    MenuManagerGlobal = &menus;
    CurrencyManager = &currencies;
    SaveProgressTrigger = &trigger;
    accountMigration = &migration;
}

// With the progress saved it returns early, leaving the parts without listeners and `initialised`
// false, which makes `CanBeOpened` refuse the menu.
OrvelEngine::CMenuBase& CSaveProgressMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    if (ProfileManager->SaveProgressDone())
        return *this;
    menuReward->Init();
    loginButton->Init(*accountMigration);
    CButtonDebugger::OnClickAddListener(*closeButton, {this, [this] { QueuCloseThisMenu(); }});
    initialised = true;
    return CMenuQuentaBase::Init(owner);
}

// Asks the profile again, since the progress may have been saved after `Init`; a menu set up
// earlier is then refused as well.
bool CSaveProgressMenu::CanBeOpened() const {
    return initialised && !ProfileManager->SaveProgressDone();
}

// Tells the trigger only after the base has finished its own end of opening.
void CSaveProgressMenu::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    SaveProgressTrigger->OnMenuOpened();
}

}  // namespace Brinmoor
