/// The order and width of the card slots in the pass's challenges tab: one row of daily challenges over one row of
/// the season's. Completed challenges move to the front of their row, claimed ones to the back; the special daily
/// challenge always keeps the first slot of its row.
#pragma once

#include "game/events/model/CPlayerDataChallenges.h"

#include <functional>
#include <string>
#include <vector>

namespace Brinmoor {

class CTransportPassMenuChallengesItem;

/// One card slot of a row.
struct CChallengeRecord {
    /// The display position in its row, 0 on the left.
    int Index = 0;
    float DefaultWidthWidth = 0.f;
    /// Below the full width while the slot closes or opens around a claim.
    float Width = 0.f;
    std::string challengeGuid;
    CTransportPassMenuChallengesItem* row = nullptr;
    /// When the menu opened: the cards pop in one after another from there.
    float startTime = 0.f;

    static constexpr float ScaleStagger = 0.1f;
    float StartScaleTime() const { return startTime + Index * ScaleStagger; }
    /// The slot animates when it is narrower than full, or when its card plays the unlock of its lock.
    bool IsAnimation(bool cardLockPlaying) const { return Width < DefaultWidthWidth || cardLockPlaying; }
};

/// A row's slots, in the order they were made; a slot moves only by its `Index`.
class CChallengesCollection {
public:
    /// Answers whether the challenge of that guid is the special daily one.
    using SpecialTest = std::function<bool(const std::string& guid)>;

    explicit CChallengesCollection(int size = 0) { records.reserve(static_cast<size_t>(size)); }

    void Add(CChallengeRecord record, int index);
    int Count() const { return static_cast<int>(records.size()); }
    CChallengeRecord& operator[](int position) { return records[static_cast<size_t>(position)]; }
    const CChallengeRecord& operator[](int position) const { return records[static_cast<size_t>(position)]; }
    std::vector<CChallengeRecord*> GetRecordsCollectionClone();
    /// The sum of the widths of the slots left of this one.
    float GetXMin(const CChallengeRecord& record) const;
    /// The slot at that display position, or null.
    CChallengeRecord* AtIndex(int index);
    CChallengeRecord* Find(const std::string& guid);

    /// The stagger of the cards' entry starts again from `time`.
    void OnMenuOpenStart(float time);
    /// Each card is detached and handed to `giveBack`.
    void ReturnAllRows(const std::function<void(CTransportPassMenuChallengesItem&)>& giveBack);

    /// To the back of the row; the special daily challenge goes to the front instead.
    void MoveToEnd(CChallengeRecord& record, const SpecialTest& isSpecial);
    void MoveToEnd(CChallengeRecord& record, const CPlayerDataChallengesManager& challenges);
    /// To the front, right after the special daily challenge, which itself takes the first slot.
    void MoveToStart(CChallengeRecord& record, const SpecialTest& isSpecial);
    void MoveToStart(CChallengeRecord& record, const CPlayerDataChallengesManager& challenges);

    /// Completed challenges to the front, claimed ones to the back, read from the local copies.
    void SortByState(const CPlayerDataChallengesManager& challenges);
    void SortByState(const std::function<bool(const std::string&)>& isClaimed,
                     const std::function<bool(const std::string&)>& isCompleted, const SpecialTest& isSpecial);

    /// A row for these challenges, sorted by unlock time, with the special daily challenge first whatever its time.
    static CChallengesCollection Create(CChallengeDecorators& challenges, float itemWidth);

private:
    std::vector<CChallengeRecord> records;
};

}  // namespace Brinmoor
