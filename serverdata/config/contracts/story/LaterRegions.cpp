// The regions that are still under cloud. Each has one contract that no player can reach, so that it has a story.
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/contracts/story/CStoryContractBuilder.h"

namespace ServerData {

using namespace StoryRowNames;

namespace {

constexpr int unreachableLevel = 999;

void AddTestTasks(CStoryContractBuilder contract) {
    for (const EMaterialId material : {Tnt, Limestone, Steel, Chemicals})
        contract.AddTask(material, 14, 180).SetReward(70, 60, 0, 0, 0);
}

}  // namespace

void CConfigStaticStoryContract::SetRegion7StoryContracts() {
    AddTestTasks(AddContract(Region7_Test, Region7, At::Region7_TestPosition, Zizud, unreachableLevel));
}

void CConfigStaticStoryContract::SetRegion8StoryContracts() {
    AddTestTasks(AddContract(Region8_Test, Region8, At::Region8_TestPosition, Zizud, unreachableLevel));
}

void CConfigStaticStoryContract::SetRegion9StoryContracts() {
    AddTestTasks(AddContract(Region9_Test, Region9, At::Region9_TestPosition, Zizud, unreachableLevel));
}

}  // namespace ServerData
