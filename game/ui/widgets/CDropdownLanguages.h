/// The settings' dropdown of the interface's languages. A language whose font lies in a bundle that is not loaded yet
/// is fetched before the choice is passed on.
#pragma once

#include "game/core/model/CSettingsData.h"
#include "game/ui/widgets/CDropdown.h"

#include <functional>

namespace Platform {
class Text;
}

namespace Brinmoor {

class CMenuManagerGlobal;

/// The language's own name, from the default language's texts, so that a player can find theirs.
std::string LanguageName(ELanguage language);

class CDropdownHeaderLanguages : public CDropdownHeaderBase<ELanguage> {
public:
    void UpdateGraphics(ELanguage id) override;

    Platform::Ref<Platform::Text> languageName;

private:
    COMPONENT(CDropdownHeaderLanguages, CDropdownHeaderBase<ELanguage>, languageName)
};

class CDropdownElementLanguage : public CDropdownElementBase<ELanguage> {
public:
    /// Languages have no presentation configs: the menu decides by itself.
    bool HasConfig([[maybe_unused]] ELanguage id) const override { return false; }
    void UpdateGraphics(ELanguage id) override;

    Platform::Ref<Platform::Text> languageName;

private:
    COMPONENT(CDropdownElementLanguage, CDropdownElementBase<ELanguage>, languageName)
};

class CDropdownTableLanguage : public CDropdownTableBase<ELanguage> {
public:
    int MaxVisibleElements() const override { return 5; }
    float Padding() const override { return 20; }

private:
    COMPONENT(CDropdownTableLanguage, CDropdownTableBase<ELanguage>)
};

class CDropdownMenuLanguages : public CDropdownMenuBase<ELanguage> {
public:
    void Construct(CMenuManagerGlobal* menuManager) { globalMenus = menuManager; }
    void SetSelectCallback(std::function<void(ELanguage)> action) { OnSelect = std::move(action); }

    /// The language shown as chosen needs no fonts fetched: it is not a new choice.
    void Enable(ELanguage defaultId) override;
    bool IsElementValid(ELanguage id) const override { return id != ELanguage::None; }
    void OnElementClick(ELanguage id) override;

private:
    COMPONENT(CDropdownMenuLanguages, CDropdownMenuBase<ELanguage>)

    CMenuManagerGlobal* globalMenus = nullptr;
    std::function<void(ELanguage)> OnSelect;
    bool enabling = false;
};

}  // namespace Brinmoor
