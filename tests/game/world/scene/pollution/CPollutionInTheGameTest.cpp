/// The smog of a polluted city in the real game: it stands over the blocks as the city comes, already grown, comes
/// back as it was after a visit to the map, and fades away once the city pollutes no more.
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/world/scene/pollution/CPollutionManager.h"
#include "game/world/scene/pollution/CPollutionParticle.h"
#include "platform/particles/ParticleBatch.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Node.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace Brinmoor {
namespace {

using Platform::Search;
using testing::IsEmpty;

class PollutionInTheGame : public ::testing::Test {
protected:
    void SetUp() override {
        driver.emplace(Tools::DriveOptions{.dataFolder = folder.Path(), .size = size});
        ASSERT_TRUE(Play("start level350\nsee Landmarks/Fountain\nwait 1\n"));
    }
    bool Play(std::string text) { return Testing::PlayIn(*driver, std::move(text), size); }

    static CPollutionManager& Pollution() {
        const auto found =
            Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CPollutionManager>(Search::IncludeInactive);
        EXPECT_EQ(found.size(), 1u);
        return *found.at(0);
    }
    static CPlayerDataCityManager& City() { return Testing::Service<CPlayerDataCityManager>(); }
    /// Smog that shows: its object in the city, and particles alive in each of its systems.
    static bool Shows(const CPollutionParticle& smog) {
        if (!smog.Owner().IsActive())
            return false;
        for (const auto& part : smog.Parts())
            for (const auto& system : part->Systems())
                if (system->ParticleCount() == 0)
                    return false;
        return true;
    }
    static int Particles(const std::vector<CPollutionParticle*>& smogs) {
        int count = 0;
        for (const CPollutionParticle* smog : smogs)
            for (const auto& part : smog->Parts())
                for (const auto& system : part->Systems())
                    count += system->ParticleCount();
        return count;
    }
    /// With BRINMOOR_SHOTS set, the frame without the city's tags, which hide much of the smog of a city this big.
    bool ShotWithoutTags(const std::string& name) {
        // The smog stands beside the tags under the city's mode.
        Platform::Node* const tags = Pollution().Owner().Parent()->Find("NameTags");
        if (tags)
            tags->SetActive(false);
        const bool shot = Play(fmt::format("shot {}\n", name));
        if (tags)
            tags->SetActive(true);
        return shot;
    }

    ::Testing::TemporaryFolder folder;
    std::optional<Tools::Driver> driver;
    Platform::Int2 size{1280, 720};
};

TEST_F(PollutionInTheGame, SmogStandsOverTheBlocksAndFadesWhenThePollutionGoes) {
    ASSERT_GT(City().Pollution(), 0);
    const std::vector<CPollutionParticle*> shown = Pollution().Pollutions();
    ASSERT_GE(shown.size(), 4u);
    // The city came in with no smog, so the first is shown as after a minute of it.
    EXPECT_TRUE(Pollution().SimulateParticles());
    for (const CPollutionParticle* smog : shown)
        EXPECT_TRUE(Shows(*smog)) << smog->Owner().Position().x << ", " << smog->Owner().Position().z;
    // Every block's smog is drawn in the one call of a batch that holds nothing else (smog of a refresh before that
    // still fades out may share it).
    const auto& batches = Platform::Stage::Current().Get<Platform::ParticleBatches>().All();
    const auto holds = [](const Platform::ParticleBatch& batch, const Platform::ParticleSystem* system) {
        return std::ranges::any_of(batch.Members(), [&](const auto& member) { return member == system; });
    };
    const Platform::ParticleSystem* const first = shown.front()->Parts().at(0)->Systems().at(0).Get();
    const auto batch = std::ranges::find_if(batches, [&](const auto& each) { return holds(*each, first); });
    ASSERT_NE(batch, batches.end());
    for (const CPollutionParticle* smog : shown)
        for (const auto& part : smog->Parts())
            for (const auto& system : part->Systems())
                EXPECT_TRUE(holds(**batch, system.Get()));
    for (const auto& member : (*batch)->Members()) {
        EXPECT_TRUE(member && member->Owner().GetInParents<CPollutionParticle>());
        EXPECT_EQ(std::ranges::count(batch->get()->Members(), member), 1) << "a system in the batch is drawn twice";
    }
    ASSERT_TRUE(Play("shot smog-city\nwheel -20\nwait 2\n"));
    ASSERT_TRUE(ShotWithoutTags("smog-far"));

    // Out onto the map and back: the city's particles went with it and come back grown, not two seconds old.
    const int grown = Particles(shown);
    ASSERT_TRUE(Play("tap Hud/Bottom/World\ntap \"Green Valley\"\nsee MaterialMenu/City\ntap MaterialMenu/City\nsee "
                     "Landmarks/Fountain\nwait 2\n"));
    EXPECT_EQ(Pollution().Pollutions(), shown);
    for (const CPollutionParticle* smog : shown)
        EXPECT_TRUE(Shows(*smog));
    EXPECT_GT(Particles(shown), grown * 3 / 4);

    // Into the stash until the city pollutes no more.
    for (const auto& record : City().BuildingsList())
        if (City().Pollution() > 0 && !record->IsInStash() &&
            record->Building->Type() != ServerData::ECityBuildingType::Vehicle &&
            record->Building->CityBuildingId != ServerData::ECityBuildingId::CityHall)
            City().AddBuildingToStash(record->Building->BuildingId);
    ASSERT_EQ(City().Pollution(), 0);
    EXPECT_THAT(Pollution().Pollutions(), IsEmpty());
    ASSERT_TRUE(Play("wait 3\n"));
    ASSERT_TRUE(ShotWithoutTags("smog-fading"));
    for (const CPollutionParticle* smog : shown)
        EXPECT_TRUE(smog->Owner().IsActive());
    ASSERT_TRUE(Play("wait 4.5\n"));
    for (const CPollutionParticle* smog : shown)
        EXPECT_FALSE(smog->Owner().IsActive());
}

}  // namespace
}  // namespace Brinmoor
