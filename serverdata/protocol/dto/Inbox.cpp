/*
 * Answers questions about the inbox by scanning its lists on each call, with no stored counts to
 * keep in step. Messages and news are searched apart, so a guid of one is not found through the
 * other.
 */
#include "serverdata/protocol/dto/Inbox.h"

#include <algorithm>

namespace ServerData {
namespace {

// Fits both item types because each has `IsClaimed`.
template <class Item>
int CountNotClaimed(const std::vector<Item>& items) {
    return static_cast<int>(std::ranges::count(items, false, &Item::IsClaimed));
}

template <class Item>
bool Holds(const std::vector<Item>& items, std::string_view guid) {
    return std::ranges::find(items, guid, &Item::Guid) != items.end();
}

}  // namespace

int CMessagesData::NotClaimedMessagesCount() const {
    return CountNotClaimed(Messages);
}

int CMessagesData::NotClaimedNewsCount() const {
    return CountNotClaimed(News);
}

bool CMessagesData::HasMessage(std::string_view guid) const {
    return Holds(Messages, guid);
}

bool CMessagesData::HasNews(std::string_view guid) const {
    return Holds(News, guid);
}

}  // namespace ServerData
