/*
 * Exercises a collector of logged failures that hands them out in two ways. GetErrors drains the
 * unsent errors in batches of at most three, one batch per request, while GetNewestErrors and
 * GetNewestWarnings return a list of entries on demand. Messages come in by a direct Record call
 * or through the process log, which a living provider hears.
 */
#include "game/core/model/CServerErrorProvider.h"

#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using Platform::Log::Severity;

TEST(CServerErrorProvider, EachRequestCarriesTheOldestThreeUnsentErrorsOfEachKind) {
    CServerErrorProvider provider;
    EXPECT_FALSE(provider.GetErrors()) << "nothing was logged";
    for (int i = 0; i < 7; ++i)
        provider.Record(Severity::Error, fmt::format("error {}", i));
    provider.Record(Severity::Error, "error 0");  // the same again is recorded once
    provider.Record(Severity::Info, "ignored");
    std::vector<size_t> sizes;
    for (int request = 0; request < 3; ++request) {
        const std::optional<ServerData::CErrorMessages> messages = provider.GetErrors();
        ASSERT_TRUE(messages);
        // The count is the total of distinct errors, not the size of the batch: it stays 7 while
        // the batches shrink from 3 to 1.
        EXPECT_EQ(messages->ErrorsCount, 7);
        sizes.push_back(messages->Errors->size());
        if (request == 0)
            EXPECT_EQ(messages->Errors->front().Error, "error 0");
    }
    EXPECT_THAT(sizes, testing::ElementsAre(3u, 3u, 1u));
    const std::optional<ServerData::CErrorMessages> after = provider.GetErrors();
    EXPECT_EQ(after->ErrorsCount, 7);
    EXPECT_FALSE(after->Errors) << "once all are sent, only the count goes";
}

TEST(CServerErrorProvider, SomeFailuresTravelWithTheirStackTrace) {
    CServerErrorProvider provider;
    provider.Record(Severity::Warning, "Attempt to collect material twice", "at Collect");
    provider.Record(Severity::Warning, "Something else", "at Other");
    const std::vector<ServerData::CErrorMessage> warnings = provider.GetNewestWarnings(5);
    ASSERT_EQ(warnings.size(), 2u);
    // The trace is joined to the message with " | " only for some messages; the other warning
    // loses its "at Other".
    EXPECT_EQ(warnings[0].Error, "Attempt to collect material twice | at Collect");
    EXPECT_EQ(warnings[1].Error, "Something else");
}

TEST(CServerErrorProvider, HearsTheProcesssLog) {
    CServerErrorProvider provider;
    {
        ::Testing::LogCapture log;
        Platform::Log::Error("heard {}", 1);
    }
    EXPECT_EQ(provider.GetNewestErrors(3).size(), 1u);
}

}  // namespace
}  // namespace Brinmoor
