/*
 * Moves parts between a free and a running list for each type: `AddText` takes one and starts it,
 * the late update moves it until its life is over, and `ReturnPart` hides it and puts it back.
 * `Init` has to come first, since new parts are copied from the templates it registers.
 */
#include "engine/render/CFloatingTextControllerBase.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

namespace OrvelEngine {
namespace {

// A starting size, not a limit: `GetPart` makes another part when the pool is empty.
constexpr int initialPoolSize = 10;

}  // namespace

DEFINE_COMPONENT(CFloatingTextControllerBase)

void CFloatingTextPartBase::Init(CFloatingTextControllerBase& owner) {
    controller = &owner;
    const Vec3 up = FromEuler({0, 0, animSetup.angle.Value()}) * Vec3(0, 1, 0);
    currentAnimData.velocity = up * animSetup.initialVelocityMod.Value();
    currentAnimData.acceleration = animSetup.acceleration.Value();
    currentAnimData.animLenght = animSetup.animLenght.Value();
    currentAnimData.force = animSetup.animForce.Value();
}

void CFloatingTextPartBase::Invoke(std::string label, Vec3 position, float now) {
    Owner().SetAsLastSibling();
    targetPos = position;
    if (text)
        text->SetText(label);
    startTime = now;
    SetActive(true);  // first, since a rectangle that becomes active takes its place again
    // Placed at once, because a reused part still stands where its last flight ended.
    CustomLateUpdate(now);
}

void CFloatingTextPartBase::CustomLateUpdate(float now) {
    const Vec3 screen = controller->GetCamera()->WorldToScreen(targetPos);
    const float d = downsample();
    if (screen.z * d <= 0) {
        Owner().SetPosition({0, -999999, 0});  // behind the camera: off the screen
        return;
    }
    const float t = now - startTime;
    if (text)
        text->SetAlpha(alphaAnimCurve.Evaluate(t / currentAnimData.animLenght));
    const Canvas* const canvas = controller->GetCanvas();
    // Speeds and accelerations are in hundreds of canvas units. At scale 1, with an upward
    // velocity of 2 and an acceleration of -10, the text is 20 up after 0.2 s and back at its
    // start height after 0.4 s.
    const float k = (canvas ? canvas->ScaleFactor() : 1) * 100;
    const Vec3& velocity = currentAnimData.velocity;
    Owner().SetPosition({screen.x * d + k * t * velocity.x,
                         screen.y * d + k * (t * velocity.y + currentAnimData.acceleration * t * t / 2),
                         screen.z * d + k * t * velocity.z});
}

float CFloatingTextControllerBase::CurrentTime() const {
    return Time::SinceSceneLoad();
}

void CFloatingTextControllerBase::Init() {
    canvas = Owner().GetInParents<Canvas>();
    for (const Ref<CFloatingTextPartBase>& part : partTemplates) {
        const int id = part->Id();
        templates[id] = part;
        part->Init(*this);
        part->SetActive(false);
        // Indexing alone creates the type's empty list.
        runningParts[id];
        std::vector<Ref<CFloatingTextPartBase>>& pool = freeParts[id];
        for (int i = 0; i < initialPoolSize; ++i)
            pool.push_back(&NewPart(id));
    }
}

CFloatingTextPartBase& CFloatingTextControllerBase::GetPart(int id) {
    std::vector<Ref<CFloatingTextPartBase>>& pool = freeParts[id];
    std::erase(pool, nullptr);
    CFloatingTextPartBase* part = nullptr;
    if (pool.empty()) {
        part = &NewPart(id);
    } else {
        // Taken from the front while returned parts go to the back, so the part idle longest is
        // used next and the different motions take turns.
        part = pool.front().Get();
        pool.erase(pool.begin());
    }
    runningParts[id].push_back(part);
    return *part;
}

// Call it once for each `GetPart`: a second call would list the part twice in the pool, and two
// texts would then share it.
void CFloatingTextControllerBase::ReturnPart(CFloatingTextPartBase& part) {
    std::erase(runningParts[part.Id()], &part);
    freeParts[part.Id()].push_back(&part);
    part.SetActive(false);
}

CFloatingTextPartBase& CFloatingTextControllerBase::AddText(int id, std::string label, Vec3 position) {
    CFloatingTextPartBase& part = GetPart(id);
    part.Invoke(std::move(label), position, CurrentTime());
    return part;
}

// `ReturnPart` takes the part out of the list being emptied, so the loop asks for the last one
// again each time. Null references go first, as they can't be returned.
void CFloatingTextControllerBase::DiscardAll() {
    for (auto& [id, running] : runningParts)
        for (std::erase(running, nullptr); !running.empty();)
            ReturnPart(*running.back());
}

int CFloatingTextControllerBase::RunningCount(int id) const {
    const auto found = runningParts.find(id);
    return found == runningParts.end() ? 0 : static_cast<int>(found->second.size());
}

int CFloatingTextControllerBase::FreeCount(int id) const {
    const auto found = freeParts.find(id);
    return found == freeParts.end() ? 0 : static_cast<int>(found->second.size());
}

void CFloatingTextControllerBase::OnLateUpdate() {
    const float now = CurrentTime();
    // Backwards, because both the erase and `ReturnPart` shorten this list; only parts already
    // handled shift.
    for (auto& [id, running] : runningParts)
        for (size_t i = running.size(); i-- > 0;) {
            CFloatingTextPartBase* const part = running[i].Get();
            if (!part)
                running.erase(running.begin() + static_cast<ptrdiff_t>(i));
            else if (part->AnimData().animLenght > now - part->StartTime())
                part->CustomLateUpdate(now);
            else
                ReturnPart(*part);
        }
}

CFloatingTextPartBase& CFloatingTextControllerBase::NewPart(int id) {
    // Throws for a type that `Init` has not registered.
    const Ref<CFloatingTextPartBase>& original = templates.at(id);
    Node& copy = Instantiate(original->Owner(), original->Owner().Parent());
    CFloatingTextPartBase& part = *copy.Get<CFloatingTextPartBase>();
    // Each copy draws its own motion here, which makes the parts of one type fly differently.
    part.Init(*this);
    part.SetActive(false);
    return part;
}

}  // namespace OrvelEngine
