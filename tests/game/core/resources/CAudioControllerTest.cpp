/*
 * Drives a real audio controller through game events, loadings and a fanfare, and reads back which
 * sounds it asked for and what its sources do. A recording subclass notes each clip request before
 * passing it on, so sounds are checked by id. The shared rig supplies the mixer, the clips and the
 * loading events, while a recording analytics service catches the volume reports. Analytics and
 * services are static state, which the fixture sets up in its constructor and resets in its
 * destructor.
 */
#include "game/core/resources/CAudioController.h"

#include "game/core/model/CServerTime.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/services/model/CAnalytics.h"
#include "platform/scene/ComponentType.h"
#include "tests/game/core/resources/AudioRig.h"
#include "tests/game/services/model/RecordingAnalytics.h"
#include "tests/support/scene/StageTest.h"

#include <gmock/gmock.h>

namespace Brinmoor {

/// Notes each sound that it is asked to play.
class CRecordingAudioController : public CAudioController {
public:
    // The request is noted before the lookup, so it is listed whatever the base class finds.
    // AudioRig::Plays comes through here as well and adds an entry, so compare asked before
    // calling it.
    std::shared_ptr<CConfigAudioClip> GetAudioClip(EAudioSound sound) override {
        asked.push_back(sound);
        return CAudioController::GetAudioClip(sound);
    }
    size_t MusicSources() const { return MusicPlayingAudioSourcesDb.size(); }
    size_t Loops() const { return LoopSoundsDb.size(); }

    std::vector<EAudioSound> asked;
    COMPONENT(CRecordingAudioController, CAudioController)
};
DEFINE_COMPONENT(CRecordingAudioController)

namespace {

using namespace Platform;
using OrvelEngine::CAudioSourceWrapper;
using OrvelEngine::EAudioType;
using ServerData::ETransportType;
using testing::ElementsAre;
using testing::IsEmpty;

class CAudioControllerTest : public ::Testing::StageTest {
protected:
    CAudioControllerTest() {
        // The rig initialised the controller while the members were being built. Requests from
        // that time are dropped, so that a test sees just its own.
        audio.asked.clear();

        CAnalytics::ResetForTests();
        // One object goes to two places: the service slot, and the member, whose type gives the
        // tests access to the recorded events. It is in the slot before InitializeProviders runs.
        Services::Current().appAnalytics = analytics = std::make_shared<Testing::RecordingAnalytics>();
        CAnalytics::InitializeProviders();
    }
    ~CAudioControllerTest() override {
        CAnalytics::ResetForTests();
        Services::ResetToDesktop();
    }

    // Keeps the events whose text begins with LogFinalVolume, in the order they were recorded, so
    // other analytics cannot upset the counts.
    std::vector<std::string> VolumeEvents() const {
        std::vector<std::string> events;
        for (const std::string& event : analytics->events)
            if (event.starts_with("LogFinalVolume"))
                events.push_back(event);
        return events;
    }

    CRecordingAudioController& audio = Make<CRecordingAudioController>();
    // Declaration order counts: the rig takes audio in its constructor, and the references below
    // bind to members of the rig, so audio, rig and references must stay in this sequence.
    Testing::AudioRig rig{audio};
    std::shared_ptr<AudioMixer>& mixer = rig.mixer;
    OrvelEngine::CEvent<>&loadingStart = rig.loadingStart, &loadingDone = rig.loadingDone;
    std::shared_ptr<Testing::RecordingAnalytics> analytics;
};

TEST_F(CAudioControllerTest, EachGameEventPlaysItsSound) {
    const struct {
        std::function<void()> play;
        std::vector<EAudioSound> sounds;
    } cases[] = {
        {[&] { audio.PlayClipOnButtonClick(); }, {EAudioSound::ButtonDefault}},
        {[&] { audio.PlayClipOnFailedButtonClick(); }, {EAudioSound::ButtonDecline}},
        {[&] { audio.PlayClipOnShopExchange(); }, {EAudioSound::KaChing}},
        {[&] { audio.PlayClipOnCurrencyBought(ServerData::ECurrency::HardCurrency); }, {EAudioSound::Bucks}},
        {[&] { audio.PlayClipOnCurrencyBought(ServerData::ECurrency::SoftCurrency); }, {EAudioSound::Coins}},
        {[&] { audio.PlayClipOnCurrencyBought(ServerData::ECurrency::SoftKey); }, {}},
        {[&] { audio.PlayClipOnWorldBuildingClicked(ServerData::EWorldBuildingId::PlayerCity_Continent1); }, {}},
        {[&] { audio.PlayClipOnWorldBuildingClicked(ServerData::EWorldBuildingId::PlayerCity_Continent2); },
         {EAudioSound::CoalMine}},
        {[&] { audio.PlayClipOnWorldBuildingClicked(ServerData::EWorldBuildingId::LumberMill); },
         {EAudioSound::WoodMine}},
        {[&] { audio.PlayClipOnWorldBuildingClicked(ServerData::EWorldBuildingId::SeafoodFarm); },
         {EAudioSound::WaterMine}},
        {[&] { audio.PlayClipOnDispatchVehicle(ETransportType::Rail); }, {EAudioSound::DispatchTrain}},
        {[&] { audio.PlayClipOnDispatchVehicle(ETransportType::All); }, {}},
        {[&] { audio.PlayClipDuringFactoryProduction(); }, {EAudioSound::ProductionLoop}},
    };
    // Each list is compared whole, so an extra or repeated request fails. An empty list means that
    // the event must ask for nothing, as with SoftKey or PlayerCity_Continent1.
    for (const auto& [play, sounds] : cases) {
        audio.asked.clear();
        play();
        EXPECT_EQ(audio.asked, sounds);
    }

    EXPECT_TRUE(audio.PlayClipOnGameModeChangedTo(EGameMode::World));
    EXPECT_EQ(audio.PlayClipOnGameModeChangedTo(EGameMode::CrateOpening), nullptr);
    Node& ship = Node::Create("Ship");
    EXPECT_TRUE(dynamic_cast<CAudioSourceWrapper*>(audio.PlayClipOnVehicleLive(ETransportType::Sea, ship)));
    EXPECT_EQ(audio.PlayClipOnVehicleLive(ETransportType::All, ship), nullptr);
    // Ship is still the last request, so the call with All added no other sound.
    EXPECT_EQ(audio.asked.back(), EAudioSound::Ship);
}

TEST_F(CAudioControllerTest, LaterLoadingsSwitchToTheHelperListenerAndReportAChangedFinalVolume) {
    AudioListener& camera = Node::Create("Camera").Add<AudioListener>();
    audio.RegisterAudioListener(camera);
    // Stands in for the device's own volume, so the figures expected below do not depend on the
    // machine.
    audio.systemVolume.plugin = [] { return 0.73f; };
    loadingStart.Invoke();
    EXPECT_TRUE(camera.IsEnabled()) << "the first loading switches nothing";
    loadingDone.Invoke();
    // The first start and done pair sends no volume either; reporting begins with the second pair.
    EXPECT_THAT(VolumeEvents(), IsEmpty());

    loadingStart.Invoke();
    EXPECT_FALSE(camera.IsEnabled());
    loadingDone.Invoke();
    EXPECT_TRUE(camera.IsEnabled());
    // Volumes are sent as whole tenths: 0.73 becomes 7, the full game volume 10, and their
    // product, 0.73 again, 7.
    EXPECT_THAT(VolumeEvents(), ElementsAre("LogFinalVolume {Value=7, Data_SystemVolume=7, Data_GameVolume=10, "
                                            "Data_FinalVolume=7}"));
    loadingStart.Invoke();
    loadingDone.Invoke();
    EXPECT_EQ(VolumeEvents().size(), 1u) << "the same volume again is not sent";
    audio.SetSfxVolume(0.2f);
    // Called directly, without a loading. The lower effects volume has changed the final volume,
    // so a second event goes out.
    audio.SendFinalVolumeAnalytics();
    EXPECT_EQ(VolumeEvents().size(), 2u);
}

TEST_F(CAudioControllerTest, TheFanfareHushesTheMusicAndBringsItBackAfter) {
    CServerTime time;
    CPlayerDataLiveEvents events(ServerData::CPlayerDataLiveEventsDto{});
    const CPlayerDataLiveEventsManager liveEvents(events);
    CAudioBackgroundMusic music(audio, liveEvents, time);
    EXPECT_EQ(music.MusicToPlay(), EAudioSound::MainMusic);
    music.TryPlayBackgroundMusic();
    music.TryPlayBackgroundMusic();
    ASSERT_EQ(audio.MusicSources(), 1u) << "the music runs on";
    // Eleven seconds outlast the rig's music clip of 8 * sampleRate samples, so a source in use
    // after them shows that the tune did not end with its clip.
    RunSeconds(11);
    // Looks through the pool anew at each use instead of holding on to one source. Null means that
    // no source in use carries music, so a volume of 0 on a found source is silence, not a stop.
    // The cast gives both returns one type, which the lambda's deduced result needs.
    const auto musicSource = [&] {
        for (const std::unique_ptr<Node>& source : audio.poolHolder->Children())
            if (const auto* wrapper = source->Get<CAudioSourceWrapper>();
                wrapper && wrapper->CurrentlyPlaying == EAudioType::Music && wrapper->IsUsed())
                return wrapper->Source;
        return static_cast<AudioSource*>(nullptr);
    };
    ASSERT_TRUE(musicSource());
    // The rig sets 0.8 for both volume values of each clip, so this is the music's full level and
    // the one it must return to after the fanfare.
    EXPECT_FLOAT_EQ(musicSource()->volume, 0.8f);

    audio.PlayClipFanfareShow();
    RunSeconds(0.6f);
    EXPECT_EQ(musicSource()->volume, 0) << "hushed, and still playing";
    RunSeconds(1);
    EXPECT_FLOAT_EQ(musicSource()->volume, 0.8f) << "back once the fanfare has ended";

    audio.ResetAudio();
    // Two frames pass before the counts are read, so the test does not promise that they fall to
    // zero within ResetAudio itself.
    RunFrames(2);
    EXPECT_EQ(audio.MusicSources(), 0u);
    EXPECT_EQ(audio.Loops(), 0u);
    music.TryPlayBackgroundMusic();
    EXPECT_EQ(audio.MusicSources(), 1u) << "the next mode starts it again";

    // The Christmas tune needs the live event and a time that has reached its unlock time. The
    // bound is inclusive: with the unlock at 100, time 100 gives the Christmas tune and 99 the
    // usual one.
    events.ActiveLiveEvent.LocalValue = ServerData::ELiveEvent::Christmas;
    events.EventUnlockTime.LocalValue = 100;
    time.EpochTime = 100;
    EXPECT_EQ(CAudioBackgroundMusic(audio, liveEvents, time).MusicToPlay(), EAudioSound::MainMusicChristmas);
    time.EpochTime = 99;
    EXPECT_EQ(CAudioBackgroundMusic(audio, liveEvents, time).MusicToPlay(), EAudioSound::MainMusic);
}

}  // namespace
}  // namespace Brinmoor
