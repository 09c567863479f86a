/*
 * Chooses what a delivery asks for and what it pays. The constructor fills three tables: tasks by
 * the number finished, rewards by player level, and the counts from which a requirement hides its
 * material. A task is picked by GetTask and then draws its own materials, while
 * GetSpecialItemsReward finds the reward row and shares out a drawn total. The draws use a shared
 * random source and take no seed, so a second call can give another result; a caller that needs
 * the same one again must keep it.
 */
#include "serverdata/config/world/CConfigStaticHyperloop.h"

#include "engine/base/CDebug.h"
#include "engine/base/CThreadSafeRandom.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <algorithm>

namespace ServerData {

namespace {

using Material = CConfigStaticMaterialItem;

/// Draws from the candidates until one is accepted. `None` when they run out.
EMaterialId DrawAccepted(std::vector<const Material*> candidates, const auto& accept) {
    // The vector is a copy of the caller's, so erasing from it leaves the config alone. Every
    // rejected candidate is removed, which means that each is tried at most once and the loop must
    // end.
    while (!candidates.empty()) {
        const auto drawn = candidates.begin() + CThreadSafeRandom::Next(int(candidates.size()));
        if (accept(**drawn))
            return (*drawn)->MaterialId;
        // Erasing invalidates the iterator, which is why a new one is drawn on each pass.
        candidates.erase(drawn);
    }
    return EMaterialId::None;
}

// Both tests count. The first leaves out what is still fresh, measured by the number of levels in
// the material's own region; the second leaves out what is still locked, whatever the first one
// says.
bool IsFamiliar(const Material& material, int playerLevel) {
    const int levelsInRegion = CConfigStatic::Regions().GetLevelsInRegion(material.Region);
    return !CConfigStatic::Materials().IsMaterialFresh(material.MaterialId, levelsInRegion, playerLevel) &&
           material.UnlockLevel <= playerLevel;
}

// Collects ids in a set, so an item listed under two of the types counts once.
// GetSpecialItemsReward relies on this being the number of different items.
int CountUnlockedItems(const std::vector<ESpecialItemType>& types, int playerLevel) {
    OrderedSet<EMaterialId> unlocked;
    for (const ESpecialItemType type : types)
        for (const Material* item : CConfigStatic::Materials().GetSpecialMaterials(type))
            if (item->UnlockLevel <= playerLevel)
                unlocked.Add(item->MaterialId);
    return int(unlocked.size());
}

}  // namespace

SMaterial CConfigStaticHyperloopRequirement::GetMaterial(OrderedSet<EMaterialId>& bannedMaterials,
                                                         int playerLevel) const {
    const CConfigStaticMaterials& materials = CConfigStatic::Materials();
    // The order matters: a material is banned only after it has proved familiar, and Add then also
    // tells whether it was new. As DrawAccepted stops at the first accepted material, one
    // successful draw bans exactly one.
    const auto claim = [&](const Material& material) {
        return IsFamiliar(material, playerLevel) && bannedMaterials.Add(material.MaterialId);
    };
    // Has no condition of its own and ends when a material is found or after Raw was tried. The
    // test compares the whole set, so `Raw | Easy` does not end it; stepping down must arrive at
    // Raw alone. The amount is still drawn from the requirement's own range when easier goods
    // stand in.
    for (auto difficulty = MaterialDifficulty;; difficulty = materials.GetLowerDifficulty(difficulty)) {
        const EMaterialId drawn = DrawAccepted(materials.GetMaterialsByDifficulty(difficulty), claim);
        if (drawn != EMaterialId::None)
            return {drawn, RequiredValue.Value()};
        if (difficulty == EObtainingDifficultyMaterial::Raw)
            break;
    }
    // Reports the difficulty first asked for, not the last one tried.
    CDebug::LogError(
        fmt::format("Nesmi se stat - nenasel jsem zadne volne materialy v difficulty {0}", MaterialDifficulty));
    return {};
}

// One ban set serves all three requirements, so two that both ask for Raw goods cannot get the
// same material. They draw in order, and the later ones choose from what is left. The result has
// three entries even if a draw failed, so its indexes match those of the requirements.
std::vector<SMaterial> CConfigStaticHyperloopTask::GetRequiredMaterials(int playerLevel) const {
    OrderedSet<EMaterialId> banned;
    std::vector<SMaterial> materials;
    for (const CConfigStaticHyperloopRequirement& requirement : Requirements)
        materials.push_back(requirement.GetMaterial(banned, playerLevel));
    return materials;
}

// The kind is drawn before the item, so a kind with few items is not crowded out by one with many.
// Nothing is banned here: repeated calls can give the same item, and the caller has to deal with
// that.
EMaterialId CConfigStaticHyperloopRewards::GetRandomSpecialItem(int playerLevel) const {
    const ESpecialItemType type = ItemTypes.at(size_t(CThreadSafeRandom::Next(int(ItemTypes.size()))));
    return DrawAccepted(CConfigStatic::Materials().GetSpecialMaterials(type),
                        [&](const Material& item) { return item.UnlockLevel <= playerLevel; });
}

// The first matching row wins, so the order of the AddQuest calls decides if two rows contain the
// same count. Any count outside the rows, not just a high one, gets the fallback.
const CConfigStaticHyperloopTask& CConfigStaticHyperloopBase::GetTask(int completedTasksCount) const {
    for (const CConfigStaticHyperloopTask& task : hyperloopQuests)
        if (task.CompletedTasksRange.Contains(completedTasksCount))
            return task;
    return fallbackTask;
}

// The pointer leads into the vector of rows, so it must not be kept across a later AddRewards,
// which may move them. Levels below 1 have no row and give null.
const CConfigStaticHyperloopRewards* CConfigStaticHyperloopBase::GetRewardsConfigForLevel(int playerLevel) const {
    for (const CConfigStaticHyperloopRewards& row : hyperloopRewards)
        if (row.LevelRange.ContainsOpenEnded(playerLevel))
            return &row;
    CDebug::LogError(fmt::format("Hyperloop reward config not found for player level: {0}", playerLevel));
    return nullptr;
}

bool CConfigStaticHyperloopBase::ShouldPlayerSeeQuestionMark(int index,
                                                             int64_t previouslyFinishedHyperloopTasks) const {
    // Uses the signed size, so that a negative index is compared as it is and not turned into a
    // huge unsigned number.
    if (index < 0 || index >= std::ssize(requirementsQuestionMarks)) {
        CDebug::LogError("Question mark requirement index outside of bounds of array");
        return false;
    }
    const int64_t hiddenFrom = requirementsQuestionMarks[size_t(index)].FinishedHyperloopTasks;
    // The first test is what makes a negative count mean never, since -1 would otherwise be below
    // any number of finished tasks. With the values set below, index 1 is visible at 24 finished
    // tasks and hidden at 25.
    return hiddenFrom >= 0 && hiddenFrom <= previouslyFinishedHyperloopTasks;
}

void CConfigStaticHyperloopBase::SetRequirementQuestionMark(int questionMarkPosition,
                                                            int64_t requiredFinishedHyperloopTasks) {
    const int index = questionMarkPosition - 1;
    // `at` throws for a position outside 1 to 3. Position 0 becomes index -1, which turns into a
    // huge size_t and throws too.
    requirementsQuestionMarks.at(size_t(index)) = {.RequirementIndex = index,
                                                   .FinishedHyperloopTasks = requiredFinishedHyperloopTasks};
}

// The lower bound of a row with a negative `max` is never compared with anything: such a row
// serves whatever the others leave uncovered. A second one would replace the first.
void CConfigStaticHyperloopBase::AddQuest(const CConfigStaticHyperloopTask& task) {
    if (task.CompletedTasksRange.max >= 0)
        hyperloopQuests.push_back(task);
    else
        fallbackTask = task;
}

void CConfigStaticHyperloopBase::AddRewards(SMinMax levelRange, SMinMax itemAmountRange,
                                            std::vector<ESpecialItemType> itemTypes) {
    hyperloopRewards.push_back(
        {.LevelRange = levelRange, .ItemAmountRange = itemAmountRange, .ItemTypes = std::move(itemTypes)});
}

CConfigStaticHyperloop::CConfigStaticHyperloop() {
    // The first requirement always shows its material. The third one starts to hide it at 5
    // finished tasks, well before the second at 25.
    SetRequirementQuestionMark(1, -1);
    SetRequirementQuestionMark(2, 25);
    SetRequirementQuestionMark(3, 5);

    using enum EObtainingDifficultyMaterial;
    using Requirement = CConfigStaticHyperloopRequirement;
    // The order of the three requirements is tied to the positions of the question marks above, so
    // swapping two columns would also change which goods are hidden.
    const auto add = [this](SMinMax finishedTasks, Requirement first, Requirement second, Requirement third) {
        AddQuest({finishedTasks, {first, second, third}});
    };
    // clang-format off
    add({0, 4},     {Raw, {40, 80}},   {Raw, {40, 80}},                   {Easy, {20, 40}});
    add({4, 8},     {Raw, {60, 100}},  {Raw, {60, 80}},                   {Easy, {50, 80}});
    add({8, 12},    {Raw, {80, 130}},  {Raw, {80, 110}},                  {Medium, {60, 100}});
    add({12, 16},   {Raw, {110, 180}}, {Raw, {90, 160}},                  {Medium, {80, 130}});
    // From here on a requirement can name several difficulties joined with `|`, and its material
    // may come from any of them.
    add({16, 20},   {Raw, {140, 220}}, {Raw, {100, 160}},                 {Medium | Hard, {80, 140}});
    add({20, 30},   {Raw, {160, 260}}, {Raw | Easy, {150, 180}},          {Medium | Hard, {80, 160}});
    add({30, 40},   {Raw, {200, 300}}, {Raw | Easy, {150, 230}},          {Medium | Hard, {80, 160}});
    add({40, 70},   {Raw, {225, 350}}, {Raw | Easy | Medium, {175, 255}}, {Medium | Hard, {100, 160}});
    add({70, 100},  {Raw, {250, 400}}, {Raw | Easy | Medium, {200, 280}}, {Medium | Hard | VeryHard, {140, 200}});
    add({100, 150}, {Raw, {250, 450}}, {Raw | Easy, {225, 330}},          {Medium | Hard | VeryHard, {150, 240}});
    add({150, 200}, {Raw, {275, 500}}, {Raw | Easy, {250, 380}},          {Medium | Hard | VeryHard, {150, 250}});
    add({200, 300}, {Raw, {275, 550}}, {Raw | Easy, {250, 430}},          {Medium | Hard | VeryHard, {150, 260}});
    // Goes to the fallback because of the -1. If the row before it ended at 250, this one would
    // take over from there, whatever its 300 says.
    add({300, -1},  {Raw, {275, 650}}, {Raw | Easy, {250, 530}},          {Medium | Hard | VeryHard, {150, 300}});
    // clang-format on

    const std::vector itemTypes = {ESpecialItemType::CityExpansionsItem, ESpecialItemType::WarehouseIncreaseItem};
    // The smallest total, 3, equals the largest number of different items, so each can get at
    // least one. A row that allowed less would break the sharing in GetSpecialItemsReward. Here
    // the total is exactly 3, which makes one of each when three items are drawn.
    AddRewards({1, 150}, {3, 3}, itemTypes);
    AddRewards({150, 250}, {3, 6}, itemTypes);
    AddRewards({250, -1}, {3, 7}, itemTypes);
}

std::vector<SMaterial> CConfigStaticHyperloop::GetSpecialItemsReward(int playerLevel) const {
    const CConfigStaticHyperloopRewards* config = GetRewardsConfigForLevel(playerLevel);
    if (!config)
        return {};

    int amountLeft = config->ItemAmountRange.Value();
    // The limit by unlocked items is what lets the loop end: a repeated item is skipped without
    // lowering itemsLeft, so asking for three when only two are unlocked would go round forever.
    // With nothing unlocked the loop does not start and the reward is empty.
    int itemsLeft = std::min(3, CountUnlockedItems(config->ItemTypes, playerLevel));
    std::vector<SMaterial> reward;
    while (itemsLeft > 0) {
        const EMaterialId id = config->GetRandomSpecialItem(playerLevel);
        if (id == EMaterialId::None)
            break;
        if (std::ranges::count(reward, id, &SMaterial::Id) > 0)
            continue;
        --itemsLeft;
        // itemsLeft has already been lowered and counts the items still to come, and the upper
        // bound keeps at least one for each of them. For a total of 7 and three items the first
        // bound is 7 - 2 = 5. If 4 is drawn, 3 remain and the next bound is 3 - 1 = 2; if 1 is
        // drawn, the last item takes the remaining 2.
        const int amount = itemsLeft == 0 ? amountLeft : CThreadSafeRandom::Next(1, amountLeft - itemsLeft);
        reward.push_back({id, amount});
        amountLeft -= amount;
    }
    return reward;
}

// Uses the price segments shared by the whole game, so a change to those changes this price as
// well.
int CConfigStaticHyperloop::GetSpeedupPrice(int64_t seconds) {
    return CConfigStaticGame::SpeedupPriceSegmentGlobal(seconds);
}

}  // namespace ServerData
