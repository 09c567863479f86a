/// A red flash over the screen when the player is hurt, a pulsing overlay while health is low, and arrows at the
/// screen's edge that point towards whatever did the damage. A subclass says which camera is in use.
#pragma once

#include "engine/Namespace.h"
#include "engine/base/CNonAllocArray.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace OrvelEngine {

class CPainHudBase : public Component {
public:
    struct CArrow {
        Ref<RectTransform> rect;
        Ref<Image> img;
        /// None until it first points somewhere.
        std::optional<float> angle;
        Ref<Node> gObject;
    };

    struct SInflictor {
        Ref<Node> Transform;
        std::shared_ptr<CArrow> Arrow;
        float DamageTime = 0;
    };

    /// An inflictor that is due to go, and the key it is kept under.
    struct SInflictorInfo {
        SInflictor Inflictor;
        const Node* Id = nullptr;
    };

    /// Flashes by `damage` when asked for, and shows an arrow towards `target` unless one shows already.
    void HudDamageApply(Node* target, float damage, bool useBloodEffect);
    /// Damage 0 hides the flash in the next frame.
    void DoBloodEffect(float damage);
    /// Hides the flash and every arrow.
    void HudDamageStop();
    /// While on, the flash does not fade out but pulses in the pain colour, once every two seconds.
    void SetLowHealthPulseLoop(bool state) { doLowHealthPulseLoop = state; }

    float FlashAlpha() const { return painColor.a; }
    const std::map<const Node*, SInflictor>& Inflictors() const { return inflictors; }

    /// Flash alpha added per unit of damage.
    float painIntensity = 0.2f;
    /// How fast the flash fades.
    float painSpeed = 0.4f;
    OptionalRef<Image> painImage;
    float arrowVisibleDuration = 1.5f;
    /// The arrow pops from twice its size in this time.
    float arrowShakeDuration = 0.125f;
    Ref<RectTransform> arrowTemplate;
    Ref<Node> arrowHolder;
    int initialPoolSize = 5;
    /// Its alpha is the flash's strength.
    Color painColor{0.8f, 0, 0, 0};
    Color flashInvisibleColor{1, 0, 0, 0};
    float lowHealthPushIntensityModificator = 1;
    Color arrowColor{0.8f, 0, 0, 0};

protected:
    /// The camera whose view the arrows point in.
    virtual Node* GetActiveCamera() = 0;

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    std::shared_ptr<CArrow> GetArrow(bool active);
    void RemoveInflictor(const Node* id);
    void UpdateArrow(const SInflictor& inflictor, float now, float delta, Node& camera);
    void UpdateFlash(float delta);

    std::map<const Node*, SInflictor> inflictors;
    std::vector<std::shared_ptr<CArrow>> freeArrows;
    CStructNonAllocArray<SInflictorInfo> arrowsToRemove{15};
    bool doLowHealthPulseLoop = false;

    COMPONENT(CPainHudBase, Component, painIntensity, painSpeed, painImage, arrowVisibleDuration, arrowShakeDuration,
              arrowTemplate, arrowHolder, initialPoolSize, painColor, flashInvisibleColor,
              lowHealthPushIntensityModificator, arrowColor)
};

}  // namespace OrvelEngine
