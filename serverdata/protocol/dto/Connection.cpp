#include "serverdata/protocol/dto/Connection.h"

namespace ServerData {

std::optional<std::string> CConnectionDataDto::GetPreset() const {
    return PlayerPreset != ELikeABossPreset::None ? EnumName(PlayerPreset) : ManualPlayerPreset;
}

}  // namespace ServerData
