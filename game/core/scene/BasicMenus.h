/// The menus of the basic menu manager, which the root object owns, by the ids under which the menus register
/// themselves (`EBasicMenuId` of the menus above this layer).
#pragma once

namespace Brinmoor::BasicMenus {

inline constexpr int dialog = 1;
inline constexpr int newUpdate = 2;
inline constexpr int attPreprompt = 3;

}  // namespace Brinmoor::BasicMenus
