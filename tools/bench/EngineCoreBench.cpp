/*
 * Times two engine paths: a sound played and stopped through an audio controller, and an asset
 * loaded through the bundle manager. The controller's base is a template over a sound enum and a
 * clip type, so a small enum, clip and controller are declared here to fill it in.
 */
#include "engine/core/CConfigVersion.h"
#include "engine/core/audio/CAudioControllerBase.h"
#include "engine/core/bundles/CBundleManagerBase.h"
#include "platform/assets/Assets.h"
#include "platform/scene/AssetType.h"
#include "platform/scene/ComponentType.h"
#include "tools/bench/Measure.h"

namespace OrvelEngine {

ENUM(EBenchSound, None = 0, Click = 1);

class CBenchClip : public CConfigAudioClipBase<EBenchSound> {
    DATA_ASSET(CBenchClip, CConfigAudioClipBase<EBenchSound>)
};

using CBenchAudioControllerBase = CAudioControllerBase<EBenchSound, CBenchClip>;

class CBenchAudioController : public CBenchAudioControllerBase {
public:
    // Whatever sound is asked for, the answer is the one clip below, so no table of sounds is
    // needed.
    std::shared_ptr<CBenchClip> GetAudioClip(EBenchSound) override { return clip; }

    std::shared_ptr<CBenchClip> clip = std::make_shared<CBenchClip>();
    COMPONENT(CBenchAudioController, CBenchAudioControllerBase)
};

DEFINE_ASSET(CBenchClip)
DEFINE_COMPONENT(CBenchAudioController)

namespace {

/// A play and a stop of an effect while the pool has free sources.
void PlayAndStopASound(benchmark::State& state) {
    Stage stage;
    auto& controller = Node::Create("Audio").Add<CBenchAudioController>();
    controller.mixer = std::make_shared<AudioMixer>();
    controller.poolHolder = &Node::Create("Sources");
    controller.clip->audioClipType = EAudioType::Sfx;
    // The clip holds sampleRate zero samples, which is one second of silence for a single channel.
    controller.clip->clips = {std::make_shared<Sound>(std::vector<int16_t>(Sound::sampleRate))};
    controller.Init();
    // Each run stops the sound that it started, so that playing sounds don't pile up from run to
    // run.
    Tools::Measure(state, [&] { controller.PlayClip(EBenchSound::Click).StopPlaying(); });
}
BENCHMARK(PlayAndStopASound)->Unit(benchmark::kMicrosecond);

/// An asset that the persistent cache holds already.
void LoadACachedAsset(benchmark::State& state) {
    Stage stage;
    Assets::Install();
    Node& holder = Instantiate(Assets::Current().Find<Prefab>("Singletons/_BundleManager")->Root());
    CBundleManagerBase& manager = holder.Require<CBundleManagerBase>();
    manager.Init();
    const SBundleLink link{2, {"Configs/ConfigVersion"}};
    // The warm-up runs in Measure make the first load, which fills the cache; the timed runs come
    // after it.
    Tools::Measure(
        state, [&] { benchmark::DoNotOptimize(manager.LoadItem<CConfigVersion>(link, EBundleCacheType::Persistent)); });
}
BENCHMARK(LoadACachedAsset)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace OrvelEngine
