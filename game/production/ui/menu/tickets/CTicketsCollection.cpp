#include "game/production/ui/menu/tickets/CTicketsCollection.h"

#include "game/production/ui/menu/tickets/CUiMenuFactoryTicket.h"

#include <algorithm>

namespace Brinmoor {

namespace {

/// Both animations take a tenth of a second.
constexpr float widthSpeed = 10.0f;

}  // namespace

CTicketRecord::CTicketRecord(int index, float width, float spacing, CUiMenuFactoryTicket* ticket, bool animateWidth)
    : Index(index), TicketObject(ticket), Width(animateWidth ? 0 : width), Spacing(spacing), DefaultWidth(width) {
    if (!animateWidth)
        return;
    animation = EAnimation::Grow;
    if (TicketObject)
        TicketObject->SetZeroScale();
}

void CTicketRecord::SetTicket(ServerData::EMaterialId materialId, int amount, std::optional<std::string> guid,
                              float now) {
    if (TicketObject)
        TicketObject->SetData(materialId, amount);
    MaterialMakeGuid = std::move(guid);
    MaterialSetTime = now;
}

void CTicketRecord::Destroy(Platform::Action onComplete) {
    animation = EAnimation::Shrink;
    progress = 0;
    onDestroyed = std::move(onComplete);
}

float CTicketRecord::GetXMin(const std::vector<std::shared_ptr<CTicketRecord>>& records) const {
    float x = 0;
    for (const auto& record : records)
        if (record->Index < Index)
            x += record->Width + record->Spacing;
    return x;
}

bool CTicketRecord::Tick(float deltaSeconds) {
    switch (animation) {
    case EAnimation::None: return false;
    case EAnimation::Grow:
        progress += widthSpeed * deltaSeconds;
        Width = std::lerp(0.0f, DefaultWidth, std::min(progress, 1.0f));
        if (Width >= DefaultWidth) {
            animation = EAnimation::None;
            if (TicketObject)
                TicketObject->AnimateIn(1, 0.15f);
        }
        return false;
    case EAnimation::Shrink:
        // The slot is gone on the first frame after it reached no width.
        if (progress >= 1) {
            animation = EAnimation::None;
            return true;
        }
        progress += widthSpeed * deltaSeconds;
        Width = std::lerp(DefaultWidth, 0.0f, std::min(progress, 1.0f));
        return false;
    }
    return false;
}

CTicketRecord& CTicketsCollection::Append(CUiMenuFactoryTicket* ticket, bool animateIn) {
    return *records.emplace_back(std::make_shared<CTicketRecord>(Count(), TicketWidth, TicketSpacingX, ticket,
                                                                 animateIn));
}

CTicketRecord* CTicketsCollection::GetNextFreeSpot() const {
    for (const auto& record : records)
        if (record->TicketObject && record->TicketObject->MaterialId() == ServerData::EMaterialId::None)
            return record.get();
    return nullptr;
}

int CTicketsCollection::ActiveTicketsCount() const {
    return static_cast<int>(std::ranges::count_if(records, [](const auto& record) {
        return record->TicketObject && record->TicketObject->MaterialId() != ServerData::EMaterialId::None;
    }));
}

void CTicketsCollection::Remove(const CTicketRecord& record) {
    const auto found = std::ranges::find_if(records.rbegin(), records.rend(),
                                            [&](const auto& candidate) { return candidate.get() == &record; });
    if (found == records.rend())
        return;
    const auto at = std::next(found).base();
    for (auto after = std::next(at); after != records.end(); ++after)
        --(*after)->Index;
    records.erase(at);
}

void CTicketsCollection::Tick(float deltaSeconds) {
    std::vector<std::shared_ptr<CTicketRecord>> gone;
    for (const auto& record : records)
        if (record->Tick(deltaSeconds))
            gone.push_back(record);
    for (const auto& record : gone)
        if (Platform::Action done = record->TakeOnDestroyed())
            done();
}

}  // namespace Brinmoor
