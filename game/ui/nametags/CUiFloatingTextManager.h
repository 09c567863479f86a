/// Short labels that appear over a point of the world, rise and grow a little, fade and go. The manager pools the
/// labels per kind and moves those on screen every frame; each label gives itself back when its rise ends.
#pragma once

#include "game/ui/widgets/CCopyQueue.h"
#include "platform/base/Enum.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace Platform {
class Canvas;
class CanvasGroup;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CCameraController;
class CUiFloatingTextManager;

ENUM(EFloatingTextType, None = 0, Package = 1);

class CFloatingTextDataBase {
public:
    CFloatingTextDataBase& SetPosition(Platform::Vec3 world) {
        Position = world;
        return *this;
    }
    /// Shown as it stands.
    CFloatingTextDataBase& SetText(std::string shown) {
        Text = std::move(shown);
        return *this;
    }

    Platform::Vec3 Position{};
    std::string Text;
};

class CUiFloatingTextBase : public Platform::Component {
public:
    static constexpr float ReleaseDuration = 0.4f;

    virtual float AnimationDuration() const { return 1.4f; }
    virtual EFloatingTextType Type() const = 0;
    virtual void Init(CUiFloatingTextManager& owner, int id);
    virtual void OnSpawned(const CFloatingTextDataBase& data);
    virtual void OnReleased();
    /// Fades the label out over its last moments.
    virtual void UpdateElement();

    int Id() const { return id; }
    bool IsShown() const { return isActive; }

protected:
    /// The rise from `origin` along `direction`, as a routine that ends with `onComplete`.
    virtual Platform::Routine Move(Platform::Vec3 origin, Platform::Vec3 direction) = 0;
    void SetPosition(Platform::Vec3 world);
    void SetState(bool enable, float duration);
    void Finish();

    CUiFloatingTextManager* manager = nullptr;

private:
    Platform::Text* textComponent = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    bool isActive = false;
    float stateTime = 0;
    Platform::RoutineHandle movement;
    int id = 0;
};

/// The label of a package: it rises half a unit over 1.4 s, growing from 0.3 to 1.3 along an ease in and out.
class CUiFloatingTextPackage : public CUiFloatingTextBase {
public:
    EFloatingTextType Type() const override { return EFloatingTextType::Package; }

protected:
    Platform::Routine Move(Platform::Vec3 origin, Platform::Vec3 direction) override;

private:
    COMPONENT(CUiFloatingTextPackage, CUiFloatingTextBase)
};

struct CFloatingTextData {
    Platform::Ref<CUiFloatingTextBase> Text;
    int Size = 0;
    FIELDS(Text, Size)
};

class CUiFloatingTextManager : public Platform::Component, public Platform::IInitializable {
public:
    static constexpr int DataSize = 50;

    void Construct(CCameraController& camera) { cameraController = &camera; }
    void Initialize() override { Init(); }
    virtual void Init();
    void SpawnText(EFloatingTextType type, const CFloatingTextDataBase& data);
    /// Called by the label itself when its rise ends.
    void ReleaseText(CUiFloatingTextBase& text);

    CCameraController& CameraController() const { return *cameraController; }
    Platform::Canvas& Canvas() const { return *canvas; }
    int ActiveCount() const { return static_cast<int>(activeTexts.size()); }
    int MadeCount() const { return textDataQueue.textId; }

    std::vector<CFloatingTextData> textData;

private:
    void OnUpdate() override;
    /// The free labels of each kind, and the ids they are given.
    class CDataQueue {
    public:
        struct CTextPool : CCopyQueue<CUiFloatingTextBase> {
            const CUiFloatingTextBase* textTemplate = nullptr;
        };

        explicit CDataQueue(CUiFloatingTextManager& owner) : manager(owner) {}
        /// False, making nothing, when the kind has a pool already.
        bool CreatePool(const CUiFloatingTextBase& textTemplate, int size);
        /// Null for a kind without a pool.
        CUiFloatingTextBase* Dequeue(EFloatingTextType type);
        void Enqueue(CUiFloatingTextBase& text);

        std::map<EFloatingTextType, CTextPool> pools;
        CUiFloatingTextManager& manager;
        /// The next id; ids are never given twice.
        int textId = 0;

    private:
        /// Makes `count` more labels of the pool's kind, each with the next id.
        void ResizeQueue(CTextPool& pool, int count);
    };

    COMPONENT(CUiFloatingTextManager, Platform::Component, textData)

    std::map<int, CUiFloatingTextBase*> activeTexts;
    CDataQueue textDataQueue{*this};
    CCameraController* cameraController = nullptr;
    Platform::Canvas* canvas = nullptr;
};

}  // namespace Brinmoor
