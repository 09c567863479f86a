/*
 * Compares the addresses the config accessors return, from several threads and beside a separately
 * built set, to show that the shared sections stay the same objects.
 */
#include "serverdata/config/CConfigStatic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace ServerData {
namespace {

std::vector<const void*> AllSections() {
#define ADDRESS(Name, Class) &CConfigStatic::Name(),
    return {CONFIG_SECTIONS(ADDRESS)};
}

TEST(ConfigRoot, ThreadsThatArriveTogetherShareOneFinishedSet) {
    std::array<std::vector<const void*>, 4> seen;
    {
        // The jthreads join when this block ends, so seen is completely written before it is
        // compared.
        std::vector<std::jthread> threads;
        for (std::vector<const void*>& sections : seen)
            threads.emplace_back([&sections] { sections = AllSections(); });
    }
    EXPECT_EQ(AllSections().size(), 47u);
    EXPECT_THAT(seen, testing::Each(AllSections()));
}

TEST(ConfigRoot, ASetOfOnesOwnLeavesTheSharedOneAlone) {
    const std::vector<const void*> shared = AllSections();
    const CConfigStatic own;
    EXPECT_EQ(AllSections(), shared);
}

}  // namespace
}  // namespace ServerData
