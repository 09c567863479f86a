/*
 * Writes the number of spins left to a legendary reward into two text fields, on either side of a
 * rarity flag. Everything ends in Set, which takes the count from the pity manager, the colour
 * from the rarity's configuration and the pattern from the translation, and leaves the cutting to
 * SplitText. Set runs again for the stored id when the language changes and, while the display is
 * active, when the manager reports a change.
 */
#include "game/shop/ui/CPityGatchaDisplay.h"

#include "engine/ui/CTranslation.h"
#include "game/core/resources/CResources.h"
#include "game/crates/model/CPlayerDataPityGatcha.h"
#include "game/ui/widgets/CUiSmallWidgets.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CPityGatchaDisplay)

namespace {

/// Where the translation splits into the two fields.
constexpr char splitMark = '[';
constexpr std::string_view textKey = "Shop.LegendaryInX";
/// The English text, for a translation that lacks the key or does not fit its two arguments.
constexpr std::string_view defaultPattern = "Legendary in{0}{1}";

/// Six hexadecimal digits, red, green and blue.
std::string HexRgb(Color color) {
    // Each channel is clamped and rounded to 0 to 255, so it always fills two digits: 0.5 becomes
    // 128, written 80.
    const auto channel = [](float value) { return int(std::lround(std::clamp(value, 0.f, 1.f) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

}  // namespace

void CPityGatchaDisplay::Init() {
    // The designed offset is kept here, before any language shifts the field.
    originalOffsetX = RectTransform::Of(text1->Owner()).AnchoredPosition().x;
    rarityIcon->Init();
    rarityIcon->SetRarity(ERarity::Legendary, CUiRarityIconWithBg::EFlagType::Horizontal, false);
    if (OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance()) {
        translation->OnLanguageChanged.AddListener(this, &CPityGatchaDisplay::OnLanguageChanged);
        OnLanguageChanged(*translation);
    } else {
        // Without a translation there is no language event to wait for, so the default text is set
        // directly.
        Set(id);
    }
}

void CPityGatchaDisplay::OnLanguageChanged(OrvelEngine::CTranslation& translation) {
    Set(id);
    RectTransform& rect = RectTransform::Of(text1->Owner());
    // The shift is added to the original offset and not to the current one, so switching to Korean
    // and back any number of times does not make the field drift.
    const float x = originalOffsetX + (translation.CurrentLanguage() == "ko" ? koreanOffsetX : 0);
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void CPityGatchaDisplay::SetActive(bool state) {
    // The text is refreshed even when the display is already active, whereas the check below keeps
    // the listener from being added twice.
    if (state)
        Set(id);
    if (state == active)
        return;
    active = state;
    if (state)
        pityGatchaManager->OnChange.AddListener(this, &CPityGatchaDisplay::Refresh);
    else
        pityGatchaManager->OnChange.RemoveListener(this, &CPityGatchaDisplay::Refresh);
}

// The mark is put in for {0} and the text is then cut at it. For the default pattern and a count
// of 7 the first part is "Legendary in" and the second is the 7 inside its colour and size tags.
std::pair<std::string, std::string> CPityGatchaDisplay::SplitText(std::string_view pattern, std::string_view color,
                                                                  int count) {
    const std::string coloured = fmt::format("<color=#{}><size=35>{}</size></color>", color, count);
    const std::string mark(1, splitMark);
    const std::string text = Platform::Format(pattern, mark, coloured);
    const size_t split = text.find(splitMark);
    // Without a mark the whole text goes into the first field and the second stays empty.
    if (split == std::string::npos)
        return {text, std::string()};
    // A second bracket, for instance one in the translation itself, ends the second part; what
    // follows it is dropped.
    const size_t next = text.find(splitMark, split + 1);
    return {text.substr(0, split),
            text.substr(split + 1, next == std::string::npos ? std::string::npos : next - split - 1)};
}

void CPityGatchaDisplay::Set(ERewardId rewardId) {
    // The id is stored for Refresh and the language change, which call Set without a new one.
    id = rewardId;
    const int count = pityGatchaManager ? pityGatchaManager->GetSpinsToLegendary(rewardId)
                                        : CPlayerDataPityGatchaManager::defaultSpinsToLegendary;
    const CResources* const resources = CResources::Instance();
    const std::shared_ptr<CConfigRarity> legendary =
        resources ? resources->Rarity().GetConfig(ERarity::Legendary) : nullptr;
    // The fixed colour stands in when the resources or the rarity's configuration are not there.
    const std::string color = HexRgb(legendary ? legendary->RarityColor() : *Color::Parse("#F2A72E"));
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    // The translation's pattern is checked against the arguments before it is used.
    const std::string pattern = translation && translation->KeyExists(textKey)
                                    ? translation->GetText(textKey).value_or(std::string())
                                    : std::string();
    // A missing key gives an empty pattern, and one whose argument count is not 2 could lose the
    // count or the split, so both fall back to the English text.
    const auto [first, second] = SplitText(
        pattern.empty() || Platform::CountFormatArguments(pattern) != 2 ? defaultPattern : pattern, color, count);
    text1->SetText(first);
    text2->SetText(second);
}

void CPityGatchaDisplay::OnDestroy() {
    // Deactivating removes the listener from the manager; if the display was not active, the call
    // returns before it touches the manager.
    SetActive(false);
    if (OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance())
        translation->OnLanguageChanged.RemoveListener(this, &CPityGatchaDisplay::OnLanguageChanged);
}

}  // namespace Brinmoor
