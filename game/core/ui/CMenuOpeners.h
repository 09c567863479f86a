/// How a menu manager opens a menu that a feature brings, without naming the feature. An operation is a small type: the
/// manager that opens the menu and what the open takes. The feature that owns the menu registers its opener from its
/// own folder, before `main`, and the manager's `Open` calls it:
///
///     // beside the manager, or beside the menu when only its feature and those above it open it
///     struct SOpenShop : SMenuOperation<CMenuManagerGlobal, void(EShopMenuTab)> {};
///     // game/shop/ui/CShopMenu.cpp
///     void OpenShop(CMenuManagerGlobal& menus, EShopMenuTab tab) { menus.OpenMenu<CShopMenu>(...); }
///     REGISTER_MENU_OPENER(SOpenShop, OpenShop)
///     // wherever the operation is seen
///     menus->Open<SOpenShop>(EShopMenuTab::Vehicles);
///
/// Every operation has its opener in the game. One without, in a program that lacks the menu's feature, is a
/// programming error: an open logs it and opens nothing, and a question about the menu (a signature with a result) is
/// answered as for a menu that is not there, with a value-initialised result. A menu is made when it is first opened,
/// so a registration needs nothing of the running game.
#pragma once

#include "platform/base/Log.h"
#include "platform/base/TypeId.h"
#include "platform/scene/Registry.h"

#include <cstdlib>
#include <type_traits>
#include <utility>

namespace Brinmoor {

template <class TManager, class TSignature>
struct SMenuOperation;

template <class TManager, class TResult, class... Args>
struct SMenuOperation<TManager, TResult(Args...)> {
    using Manager = TManager;
    using Result = TResult;
    using Opener = TResult (*)(TManager&, Args...);
};

/// The opener of `TOperation`, once its feature has registered it.
template <class TOperation>
class CMenuOpener {
public:
    using Opener = typename TOperation::Opener;

    /// A second opener of one operation stops the program at once: only one feature owns a menu.
    static bool Register(Opener opener) {
        if (registered) {
            Platform::Log::Error("Two openers of {}", Platform::TypeName<TOperation>());
            std::abort();
        }
        registered = opener;
        return true;
    }

    /// Null until the feature registers it.
    static Opener Registered() { return registered; }

private:
    static inline Opener registered = nullptr;
};

template <class TOperation, class... Args>
typename TOperation::Result CallMenuOpener(typename TOperation::Manager& manager, Args&&... args) {
    if (const auto opener = CMenuOpener<TOperation>::Registered())
        return opener(manager, std::forward<Args>(args)...);
    if constexpr (std::is_void_v<typename TOperation::Result>)
        Platform::Log::Error("No feature of this program opens {}: its menu is not linked in",
                             Platform::TypeName<TOperation>());
    else
        return typename TOperation::Result{};
}

}  // namespace Brinmoor

#define REGISTER_MENU_OPENER(Operation, opener)                                                                        \
    [[maybe_unused]] static const bool REGISTRY_JOIN(menuOpener, __LINE__) =                                           \
        ::Brinmoor::CMenuOpener<Operation>::Register(opener);
