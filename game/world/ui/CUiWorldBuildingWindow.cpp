/*
 * Fills a window from one static building item: sets of flags become icons, the resource tables
 * give the pictures and the name, and a nested row shows the travel time. Init prepares the text
 * and image wrappers and has to run before Set, which passes the item's parts to the private
 * setters. The row measures its text anew for each duration and places the clock from the text's
 * position.
 */
#include "game/world/ui/CUiWorldBuildingWindow.h"

#include "game/core/resources/CConfigBuildings.h"
#include "game/core/resources/CConfigMaterial.h"
#include "game/core/resources/CResources.h"
#include "game/ui/widgets/CUiSmallWidgets.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"

#include <bit>

namespace Brinmoor {

using namespace Platform;
using ServerData::ERarity;
using ServerData::ETransportType;

DEFINE_COMPONENT(CUiWorldBuildingWindowDuration)
DEFINE_COMPONENT(CUiWorldBuildingWindow)

// The trip's length.

void CUiWorldBuildingWindowDuration::SetDuration(int64_t seconds) {
    text.SetValue(OrvelEngine::SOrvelTimeSpan(seconds));
    // These three steps depend on each other in this order: centring reads the width set here, and
    // the clock is placed from the centred text.
    SetSize();
    CenterIconAndTextPosition();
    SetDurationIconPositionNextToText();
}

void CUiWorldBuildingWindowDuration::SetSize() {
    if (RectTransform* const rect = text.GetRectTransform())
        rect->SetSize(0, text.GetTextSize().x);
}

// The clock and the text both stand on the row's left edge, by their left edges, so each is placed by one number.

void CUiWorldBuildingWindowDuration::SetDurationIconPositionNextToText() {
    RectTransform* const rect = text.GetRectTransform();
    if (!rect || !durationIcon)
        return;
    // With the text at 84, a space of 10 and a clock 24 wide, the clock stands at 50.
    durationIcon->SetAnchoredPosition(
        {rect->AnchoredPosition().x - spaceBetweenIconAndText - durationIcon->Size().x, 0});
}

void CUiWorldBuildingWindowDuration::CenterIconAndTextPosition() {
    RectTransform* const rect = text.GetRectTransform();
    if (!rect || !durationIcon)
        return;
    const float iconWidth = durationIcon->Size().x;
    const float both = iconWidth + spaceBetweenIconAndText + rect->Size().x;
    // In a row of 200, a clock of 24, a space of 10 and a text of 66 make 100, so the pair starts
    // at 50 and the text at 84. A pair wider than the row gives a negative start and sticks out
    // equally on both sides.
    const float left = (RectTransform::Of(Owner()).Size().x - both) / 2;
    rect->SetAnchoredPosition({left + iconWidth + spaceBetweenIconAndText, 0});
}

// The window.

void CUiWorldBuildingWindow::Init() {
    buildingName.Init();
    buildingImage.Init();
    materialImage.Init();
    if (duration)
        duration->Init();
    for (const Ref<CUiRarityIconWithBg>& icon : rarities)
        if (icon)
            icon->Init();
}

std::vector<ERarity> CUiWorldBuildingWindow::ShownRarities(ERarity accepted) {
    // Only single rarities have a flag: the named groups of several (the top three, all) are what a building
    // accepts, not a rarity of their own.
    std::vector<ERarity> shown;
    // A set with two bits on gives two entries, in the order of the enum's values. Zero has no bit
    // on and is never listed.
    for (const ERarity rarity : EnumValues<ERarity>())
        if (std::has_single_bit(unsigned(rarity)) && (accepted & rarity) == rarity)
            shown.push_back(rarity);
    return shown;
}

void CUiWorldBuildingWindow::Set(const ServerData::CConfigStaticWorldBuildingItem& item) {
    // Only the address is kept, so the item must live as long as Shown may be asked for it.
    shown = &item;
    SetEnvironment(item);
    SetTransportTypes(item.AcceptedTransport);
    SetRarity(item.Rarity);
    if (regionIcon)
        regionIcon->SetRegionNumber(item.Region);
    if (duration)
        duration->SetDuration(item.TravelTime);
}

void CUiWorldBuildingWindow::SetEnvironment(const ServerData::CConfigStaticWorldBuildingItem& item) {
    const CResources* const resources = CResources::Instance();
    // Without the tables the pictures and the name stay as they are, while Set still fills the
    // rest of the window.
    if (!resources)
        return;
    if (const auto config = resources->WorldBuildings().GetConfig(item.Id)) {
        buildingImage.SetSprite(CResourceLinks::LoadSprite(config->EnvironmentImage()));
        buildingName.SetValue(config->LocalizedName().value_or(std::string()));
    }
    if (const auto material = resources->Materials().GetConfig(item.GeneratedMaterial))
        materialImage.SetSprite(CImageData::GetBestImage(material->MaterialImage(), EImageSize::L_or_Xl));
}

void CUiWorldBuildingWindow::SetTransportTypes(ETransportType accepted) {
    const auto show = [accepted](const Ref<Node>& icon, ETransportType type) {
        // Every bit of the type must be in the accepted set, so a building that takes Air and Sea
        // shows those two icons and hides the others.
        if (icon)
            icon->SetActive((accepted & type) == type);
    };
    show(airplaneIcon, ETransportType::Air);
    show(trainIcon, ETransportType::Rail);
    show(shipIcon, ETransportType::Sea);
    show(truckIcon, ETransportType::Road);
}

void CUiWorldBuildingWindow::SetRarity(ERarity accepted) {
    const std::vector<ERarity> shownRarities = ShownRarities(accepted);
    // Goes over the icons, not the rarities: with four icons and two rarities the last two are set
    // to None, which also clears what an earlier building left there.
    for (size_t index = 0; index < rarities.size(); ++index)
        if (rarities[index])
            rarities[index]->SetRarity(index < shownRarities.size() ? shownRarities[index] : ERarity::None,
                                       CUiRarityIconWithBg::EFlagType::Vertical, false);
}

}  // namespace Brinmoor
