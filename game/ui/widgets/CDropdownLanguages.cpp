/*
 * Writes each language's name into the dropdown's header and rows and passes the player's choice
 * on to a callback. A click first runs the base menu's handling, which marks the row and folds the
 * list. The callback then follows at once, or after the download menu has done its work when a
 * newly chosen language needs a font. Enable takes the same path with a flag raised, so that it
 * opens no download.
 */
#include "game/ui/widgets/CDropdownLanguages.h"

#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CUiMenuDownloadFont.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace Brinmoor {

DEFINE_COMPONENT(CDropdownHeaderLanguages)
DEFINE_COMPONENT(CDropdownElementLanguage)
DEFINE_COMPONENT(CDropdownTableLanguage)
DEFINE_COMPONENT(CDropdownMenuLanguages)

std::string LanguageName(ELanguage language) {
    // By the language's number, not its name, which the texts of every language share.
    const std::string key = fmt::format("Language.{0}", static_cast<int>(language));
    // Without a translation or a text the key itself is shown, such as "Language.3" for the
    // language numbered 3.
    const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
    return translation ? translation->GetTextDefaultLang(key).value_or(key) : key;
}

void CDropdownHeaderLanguages::UpdateGraphics(ELanguage id) {
    CDropdownHeaderBase::UpdateGraphics(id);
    languageName->SetText(LanguageName(id));
}

void CDropdownElementLanguage::UpdateGraphics(ELanguage id) {
    languageName->SetText(LanguageName(id));
}

void CDropdownMenuLanguages::Enable(ELanguage defaultId) {
    enabling = true;
    CDropdownMenuBase::Enable(defaultId);
    enabling = false;
}

void CDropdownMenuLanguages::OnElementClick(ELanguage id) {
    // Has to be read before the base call, which makes the clicked row the active one; after it, a
    // new choice with a row would look like a repeated one.
    const bool chosenBefore = enabling || (ActiveElement() && ActiveElement()->Id() == id);
    CDropdownMenuBase::OnElementClick(id);
    if (!chosenBefore && globalMenus && CUiMenuDownloadFont::IsNeededFor(id)) {
        // The fonts come first; the choice is passed on once they are there.
        globalMenus->OpenMenu<CUiMenuDownloadFont>(int(EGlobalMenuId::DownloadFont),
                                                   {this, [this, id](CUiMenuDownloadFont* menu) {
                                                        menu->DownloadLanguagePack({this, [this, id] {
                                                                                        if (OnSelect)
                                                                                            OnSelect(id);
                                                                                    }});
                                                    }});
        return;
    }
    if (OnSelect)
        OnSelect(id);
}

}  // namespace Brinmoor
