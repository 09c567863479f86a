#include "tools/gallery/GalleryWidgets.h"

#include "engine/core/CExtension.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMaterials.h"

namespace Tools {

DEFINE_COMPONENT(CGalleryDeliveryRow)
DEFINE_COMPONENT(CGalleryDeliveryList)
DEFINE_COMPONENT(CGalleryCarousel)
DEFINE_COMPONENT(CGalleryMarkers)
DEFINE_COMPONENT(CGalleryPulseButton)
DEFINE_COMPONENT(CGalleryWave)

void CGalleryDeliveryRow::OnCollect() {
    Owner().SetActive(true);
    OrvelEngine::CExtension::SetEnableCanvas(*group, true);
}

void CGalleryDeliveryRow::OnRecycle() {
    OrvelEngine::CExtension::SetEnableCanvas(*group, false);
    Owner().SetActive(false);
}

void CGalleryDeliveryRow::Set(const CGalleryDelivery& entry) {
    if (!goodsKeys.empty()) {
        const size_t kind = static_cast<size_t>(entry.number) % goodsKeys.size();
        goods->SetKey(goodsKeys[kind]);
        if (kind < goodsSprites.size())
            picture->SetSprite(goodsSprites[kind]);
    }
    number->SetText(std::to_string(entry.number + 1));
}

Platform::RectTransform& CGalleryDeliveryRow::GetTransform() {
    return Platform::RectTransform::Of(Owner());
}

void CGalleryDeliveryList::OnCreate() {
    deliveries.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        deliveries[static_cast<size_t>(i)].number = i;
    Init(container, deliveries);
    SetActive(true);
}

int CGalleryDeliveryList::LiveItems() const {
    int live = 0;
    for (const auto& item : *GetPoolList())
        live += item->Available ? 0 : 1;
    return live;
}

void CGalleryCarousel::OnStart() {
    carousel->Init();
    carousel->SetActive(true);
}

void CGalleryMarkers::OnStart() {
    manager->Init();
    add->Clicked.Add(this, [this] {
        ++waiting;
        Refresh();
    });
    clear->Clicked.Add(this, [this] {
        waiting = 0;
        Refresh();
    });
    Refresh();
}

void CGalleryMarkers::Refresh() {
    using Brinmoor::EUiMarkerTextType;
    using Brinmoor::EUiMarkerType;
    manager->SetMarker([this] { return waiting; }, countBadge, *countHolder, EUiMarkerType::Critical,
                       EUiMarkerTextType::Number);
    manager->SetMarker([] { return 1; }, noticeBadge, *noticeHolder, EUiMarkerType::Noteworthy,
                       EUiMarkerTextType::ExclamationMark);
    manager->SetMarker([] { return 1; }, dotBadge, *dotHolder, EUiMarkerType::Info, EUiMarkerTextType::None);
}

void CGalleryPulseButton::OnCreate() {
    pulses->Initialize();
    button->Clicked.Add(this, [this] { pulses->Pulse(Brinmoor::EPulseTarget::Level); });
}

void CGalleryWave::OnCreate() {
    wave = &Owner().Require<Brinmoor::CTextWave>();
    wave->Init();
    // The wave writes tagged texts of its own; any other text is a new translation, whose letters wave from now on.
    wave->TargetText()->Changed.Add(this, [this](const std::string& text) {
        if (!text.starts_with("<voffset"))
            wave->SetText(text);
    });
}

void CGalleryWave::OnStart() {
    wave->SetText(wave->TargetText()->GetText());
    wave->SetAnimationActive(true);
}

}  // namespace Tools

namespace Tools {

DEFINE_COMPONENT(CGalleryGoodsHeader)
DEFINE_COMPONENT(CGalleryGoodsElement)
DEFINE_COMPONENT(CGalleryGoodsTable)
DEFINE_COMPONENT(CGalleryGoodsMenu)
DEFINE_COMPONENT(CGalleryMaterials)
DEFINE_COMPONENT(CGalleryPadlock)
DEFINE_COMPONENT(CGalleryCrateReward)
DEFINE_COMPONENT(CGalleryPopNumber)
DEFINE_COMPONENT(CGalleryShade)

namespace {

/// The goods' words and pictures go by the material's name.
void ShowGoods(ServerData::EMaterialId id, Platform::Text& name, Platform::Image& picture) {
    const std::string spelling = Platform::EnumName(id);
    name.SetKey("Gallery.Goods." + spelling);
    if (auto* const assets = Platform::Stage::Current().Find<Platform::AssetSource>())
        if (std::shared_ptr<Platform::Sprite> sprite = assets->Find<Platform::Sprite>(spelling))
            picture.SetSprite(std::move(sprite));
}

}  // namespace

void CGalleryGoodsHeader::UpdateGraphics(ServerData::EMaterialId id) {
    CDropdownHeaderBase::UpdateGraphics(id);
    ShowGoods(id, *goodsName, *picture);
}

void CGalleryGoodsElement::UpdateGraphics(ServerData::EMaterialId id) {
    ShowGoods(id, *goodsName, *picture);
}

void CGalleryGoodsMenu::OnStart() {
    Init();
    Enable(ServerData::EMaterialId::Coal);
}

void CGalleryMaterials::OnStart() {
    for (size_t i = 0; i < icons.size() && i < materials.size(); ++i)
        icons[i]->Set(materials[i]);
}

void CGalleryPadlock::OnStart() {
    padlock->Init();
    padlock->Rewind();
    unlock->Clicked.Add(this, [this] { padlock->PlayUnlockAnim(nullptr); });
    relock->Clicked.Add(this, [this] { padlock->Rewind(); });
}

void CGalleryCrateReward::OnStart() {
    crate->Init();
    Show();
    claim->Clicked.Add(this, [this] { crate->AnimateClaim(0, nullptr); });
    again->Clicked.Add(this, [this] { Show(); });
}

void CGalleryCrateReward::Show() {
    crate->Set(ServerData::ERewardId::VehicleBox, ServerData::ERegion::Region2, 3);
}

void CGalleryPopNumber::OnStart() {
    particles->Init();
    button->Clicked.Add(this,
                        [this] { particles->ShowPopNumber(amount, Platform::RectTransform::Of(button->Owner())); });
}

void CGalleryShade::OnStart() {
    bar->SetMaterial(Platform::UiMaterials::Gradient(bottom));
}

}  // namespace Tools
