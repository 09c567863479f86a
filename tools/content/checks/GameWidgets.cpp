// Every text of the game takes the font of the player's language, and every button of the game clicks, once: the
// game's templates over the kit's bring both, and this keeps a menu from using the kit's own.
#include "game/core/resources/CTextQuenta.h"
#include "game/ui/overlays/CButtonParts.h"
#include "game/ui/tabs/CTabMenuBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestAdvertCard.h"
#include "platform/ui/TestPurchaseSheet.h"
#include "platform/ui/TestSignInSheet.h"
#include "platform/ui/Text.h"
#include "tools/content/ContentCheck.h"

namespace Tools {
namespace {

using namespace Brinmoor;

/// The platform draws these without the game: the kit's own sample, and the device's test sheets wherever they are.
bool DrawnWithoutTheGame(Node& node) {
    if (node.Root().name == "KitSample")
        return true;
    for (const Node* at = &node; at; at = at->Parent())
        if (at->Get<TestAdvertCard>() || at->Get<TestPurchaseSheet>() || at->Get<TestSignInSheet>())
            return true;
    return false;
}

void CheckGameWidgets(Node& node, CheckedContent&) {
    if (DrawnWithoutTheGame(node))
        return;
    if (node.Get<Text>() && !node.Get<CFontMaterialSwapper>())
        throw DataError("this text keeps its font when the language changes: use game.label, or add a "
                        "CFontMaterialSwapper");
    // A button in the world, such as a vehicle that takes taps, is no button of the interface. A tab's button plays
    // its own sounds, the tab's or the refusal's, and a second sound would play over them.
    if (node.Get<Button>() && node.Get<RectTransform>() && node.Get<CTabButton>() && node.Get<CUiButtonSound>())
        throw DataError("this tab's button plays its own sounds: leave out the CUiButtonSound");
    if (node.Get<Button>() && node.Get<RectTransform>() && !node.Get<CUiButtonSound>() && !node.Get<CTabButton>())
        throw DataError("this button makes no sound: use game.button, or add a CUiButtonSound");
}

const ContentCheck gameWidgets{.name = "game widgets", .eachNode = CheckGameWidgets};
DEFINE_CONTENT_CHECK(gameWidgets)

}  // namespace
}  // namespace Tools
