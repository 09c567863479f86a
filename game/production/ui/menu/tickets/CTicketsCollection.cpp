/*
 * Keeps the row's slots as records that tie a ticket to the production it stands for. A slot is
 * free while its ticket shows None; one whose ticket has left counts neither as free nor as
 * active, so nothing is placed in it while it shrinks.
 */
#include "game/production/ui/menu/tickets/CTicketsCollection.h"

#include "game/production/ui/menu/tickets/CUiMenuFactoryTicket.h"

#include <algorithm>

namespace Brinmoor {

CTicketRecord::CTicketRecord(int index, float width, float spacing, CUiMenuFactoryTicket* ticket, bool animateWidth)
    : CRowRecord(index, width, spacing, animateWidth), TicketObject(ticket) {
    if (animateWidth && TicketObject)
        TicketObject->SetZeroScale();
}

void CTicketRecord::SetTicket(ServerData::EMaterialId materialId, int amount, std::optional<std::string> guid,
                              float now) {
    if (TicketObject)
        TicketObject->SetData(materialId, amount);
    // Kept even without a ticket: the queue compares the guid with the machine's production, and
    // holds a ticket back until enough time has passed since it was set.
    MaterialMakeGuid = std::move(guid);
    MaterialSetTime = now;
}

void CTicketRecord::OnGrown() {
    if (TicketObject)
        TicketObject->AnimateIn(1, 0.15f);
}

CTicketRecord& CTicketsCollection::Append(CUiMenuFactoryTicket* ticket, bool animateIn) {
    return Insert(std::make_shared<CTicketRecord>(Count(), TicketWidth, TicketSpacingX, ticket, animateIn));
}

CTicketRecord* CTicketsCollection::GetNextFreeSpot() const {
    for (const auto& record : Records())
        if (record->TicketObject && record->TicketObject->MaterialId() == ServerData::EMaterialId::None)
            return record.get();
    return nullptr;
}

int CTicketsCollection::ActiveTicketsCount() const {
    return static_cast<int>(std::ranges::count_if(Records(), [](const auto& record) {
        return record->TicketObject && record->TicketObject->MaterialId() != ServerData::EMaterialId::None;
    }));
}

}  // namespace Brinmoor
