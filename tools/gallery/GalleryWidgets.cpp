#include "tools/gallery/GalleryWidgets.h"

#include "engine/core/CExtension.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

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
