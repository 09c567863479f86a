/*
 * Turns the stored connection settings into the record that a connect request carries.
 * GetTransportData copies the fields, then adds the remote config and the device data, both of
 * which are read anew on each call.
 */
#include "game/core/scene/CConfigServer.h"

#include "engine/ui/CTranslation.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "platform/scene/AssetType.h"
#include "platform/services/Services.h"

namespace Brinmoor {

ServerData::CConnectionDataDto CConnectionData::GetTransportData(const CRemoteConfigQuenta& remoteConfig) const {
    ServerData::CConnectionDataDto data;
    data.DeviceId = DeviceId;
    data.OverrideUid = OverrideUid;
    data.LikeABoss = LikeABoss;
    data.ClientTimeZoneOffset = ClientTimeZoneOffset;
    data.LikeABossAllVehicles = LikeABossAllVehicles;
    data.PlayerPreset = PlayerPreset;
    // An empty typed preset is not copied, so the field stays as the new record made it.
    if (!ManualPlayerPreset.empty())
        data.ManualPlayerPreset = ManualPlayerPreset;
    data.SkipTutorial = SkipTutorial;
    data.FakeDelayTimeInMs = FakeDelayTimeMs;
    data.RemoteConfig = remoteConfig.GetRemoteConfigDto();
    data.DeviceData = GetDeviceData();
    return data;
}

ServerData::CDeviceDataDto CConnectionData::GetDeviceData() {
    const Platform::DeviceInfo& device = Platform::Services::Current().device;
    return {.DeviceModel = "Desktop",
            .DeviceOsVersion = device.operatingSystem,
            .DeviceLanguage = OrvelEngine::CTranslation::Instance()->CurrentLanguage()};
}

// A named preset wins over the typed one; with None chosen the result is ManualPlayerPreset, even
// if that is empty.
std::string CConnectionData::GetPresset() const {
    return PlayerPreset == ServerData::ELikeABossPreset::None ? ManualPlayerPreset
                                                              : std::string(Platform::EnumName(PlayerPreset));
}

DEFINE_ASSET(CConfigServer)

}  // namespace Brinmoor
