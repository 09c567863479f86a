#include "game/pass/ui/CTransportPassMenuChallenges.h"

#include <algorithm>

namespace Brinmoor {

namespace {

CChallengesCollection::SpecialTest SpecialIn(const CPlayerDataChallengesManager& challenges) {
    return [&challenges](const std::string& guid) {
        const std::shared_ptr<CChallengeDataDecorator> challenge = challenges.GetChallenge(guid);
        return challenge && challenge->IsSpecialDailyChallenge();
    };
}

}  // namespace

void CChallengesCollection::Add(CChallengeRecord record, int index) {
    record.Index = index;
    records.push_back(std::move(record));
}

std::vector<CChallengeRecord*> CChallengesCollection::GetRecordsCollectionClone() {
    std::vector<CChallengeRecord*> clone;
    clone.reserve(records.size());
    for (CChallengeRecord& record : records)
        clone.push_back(&record);
    return clone;
}

float CChallengesCollection::GetXMin(const CChallengeRecord& record) const {
    float x = 0.f;
    for (const CChallengeRecord& other : records)
        if (other.Index < record.Index)
            x += other.Width;
    return x;
}

CChallengeRecord* CChallengesCollection::AtIndex(int index) {
    const auto found = std::ranges::find(records, index, &CChallengeRecord::Index);
    return found == records.end() ? nullptr : &*found;
}

CChallengeRecord* CChallengesCollection::Find(const std::string& guid) {
    const auto found = std::ranges::find(records, guid, &CChallengeRecord::challengeGuid);
    return found == records.end() ? nullptr : &*found;
}

void CChallengesCollection::OnMenuOpenStart(float time) {
    for (CChallengeRecord& record : records)
        record.startTime = time;
}

void CChallengesCollection::ReturnAllRows(const std::function<void(CTransportPassMenuChallengesItem&)>& giveBack) {
    for (CChallengeRecord& record : records) {
        if (!record.row)
            continue;
        CTransportPassMenuChallengesItem& card = *record.row;
        record.row = nullptr;
        giveBack(card);
    }
}

void CChallengesCollection::MoveToEnd(CChallengeRecord& record, const SpecialTest& isSpecial) {
    if (isSpecial(record.challengeGuid)) {
        MoveToStart(record, isSpecial);
        return;
    }
    for (CChallengeRecord& other : records)
        if (other.Index > record.Index)
            --other.Index;
    record.Index = Count() - 1;
}

void CChallengesCollection::MoveToEnd(CChallengeRecord& record, const CPlayerDataChallengesManager& challenges) {
    MoveToEnd(record, SpecialIn(challenges));
}

void CChallengesCollection::MoveToStart(CChallengeRecord& record, const SpecialTest& isSpecial) {
    // Only slots left of this one make room, so the indices stay a permutation; the special daily challenge is never
    // pushed out of its first slot, which is why it must stand first from the row's creation on.
    const bool special = isSpecial(record.challengeGuid);
    int specials = 0;
    for (const CChallengeRecord& other : records)
        specials += isSpecial(other.challengeGuid) ? 1 : 0;
    const int target = special ? 0 : std::min(specials, record.Index);
    for (CChallengeRecord& other : records)
        if (&other != &record && other.Index < record.Index && other.Index >= target)
            ++other.Index;
    record.Index = target;
}

void CChallengesCollection::MoveToStart(CChallengeRecord& record, const CPlayerDataChallengesManager& challenges) {
    MoveToStart(record, SpecialIn(challenges));
}

void CChallengesCollection::SortByState(const std::function<bool(const std::string&)>& isClaimed,
                                        const std::function<bool(const std::string&)>& isCompleted,
                                        const SpecialTest& isSpecial) {
    // From the last made to the first, so that equals keep their order of unlock among themselves.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        if (isClaimed(record->challengeGuid))
            MoveToEnd(*record, isSpecial);
        else if (isCompleted(record->challengeGuid))
            MoveToStart(*record, isSpecial);
    }
}

void CChallengesCollection::SortByState(const CPlayerDataChallengesManager& challenges) {
    const auto claimed = [&challenges](const std::string& guid) {
        const std::shared_ptr<CChallengeDataDecorator> challenge = challenges.GetChallenge(guid);
        return challenge && challenge->Data->IsClaimed.LocalValue;
    };
    const auto completed = [&challenges](const std::string& guid) {
        const std::shared_ptr<CChallengeDataDecorator> challenge = challenges.GetChallenge(guid);
        return challenge && challenge->Data->IsComplete();
    };
    SortByState(claimed, completed, SpecialIn(challenges));
}

CChallengesCollection CChallengesCollection::Create(CChallengeDecorators& challenges, float itemWidth) {
    CPlayerDataChallengesManager::SortChallengesByUnlockTime(challenges);
    std::ranges::stable_partition(challenges,
                                  [](const auto& challenge) { return challenge->IsSpecialDailyChallenge(); });
    CChallengesCollection collection(static_cast<int>(challenges.size()));
    for (size_t i = 0; i < challenges.size(); ++i)
        collection.Add({.DefaultWidthWidth = itemWidth, .Width = itemWidth, .challengeGuid = challenges[i]->Data->Guid},
                       static_cast<int>(i));
    return collection;
}

}  // namespace Brinmoor
