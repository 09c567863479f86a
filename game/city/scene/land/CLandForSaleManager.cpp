/*
 * Makes objects for the plots not yet owned from drawn templates, then keeps their looks in step
 * with the owned list. InitFields places the copies and feeds their scenery into batches, which
 * BatchAll combines and empties; SetFields asks the shared sale rules about the plots and passes
 * the answers to each field's Set. A plot just bought takes its own path of effect, locked input
 * and delayed hiding. The owned list must already hold it when SetFields is called, since the
 * neighbours' offers are worked out from that list.
 */
#include "game/city/scene/land/CLandForSaleManager.h"

#include "game/city/model/CPlayerDataOwnedLandForSale.h"
#include "game/city/scene/grid/CCityGrid.h"
#include "game/city/scene/land/CLandForSaleField.h"
#include "game/core/base/CObjectList.h"
#include "game/core/ui/CModeSteps.h"
#include "game/events/graphics/CLiveEventGraphics.h"
#include "platform/base/Log.h"
#include "platform/base/VisualRandom.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "serverdata/rules/CLandForSaleRules.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStatic;
using ServerData::ELandForSale;

DEFINE_COMPONENT(CLandForSaleManager)

SCENE_OBJECT(City, CLandForSaleManager);
MODE_STEP(City, Initialize, CLandForSaleManager, Init);

void CLandForSaleManager::Init() {
    InitFields();
    SetFields(ELandForSale::None);
}

void CLandForSaleManager::InitFields() {
    if (landTemplates.empty()) {
        Log::Error("The land for sale has no plot templates");
        return;
    }
    // The arrangement is drawn from a seed of its own, and whatever else draws goes on where it was.
    const VisualRandom::State saved = VisualRandom::Save();
    // From here to Restore the loop may only skip with continue; a return would leave the shared
    // generator on this seed's sequence.
    VisualRandom::Seed(ArrangementSeed);
    const auto half = ServerData::CConfigStaticLandForSaleBase::LandSize * 0.5f;
    for (const ServerData::CConfigStaticLandForSaleItem* plot : CConfigStatic::LandForSale().GetAll()) {
        if (ownedLand->ContainsLand(plot->Id))
            continue;
        // The upper bound is exclusive, as the result indexes landTemplates directly. The quarter
        // is likewise 0 to 3, for turns of 0, 90, 180 or 270 degrees.
        const int index = VisualRandom::Range(0, static_cast<int>(landTemplates.size()));
        const int quarter = VisualRandom::Range(0, 4);
        const Ref<Node>& original = landTemplates[static_cast<size_t>(index)];
        if (!original)
            continue;
        Node& copy = Instantiate(*original, &Owner());
        // The holiday's looks of the plot, before it first shows.
        for (CLiveEventBasedGraphicsBase* looks :
             copy.GetAllInChildren<CLiveEventBasedGraphicsBase>(Search::IncludeInactive))
            looks->Construct(liveEvents, game);
        // Named after its plot, so that a journey finds it.
        copy.name = EnumName(plot->Id);
        copy.SetActive(true);
        // The config's y becomes the world's z. Half a plot is added on both axes, so the copy
        // turns about that shifted point and not about the configured position.
        copy.SetPosition({plot->position.x + half.x, 0, plot->position.y + half.y});
        copy.SetEuler({0, 90.0f * static_cast<float>(quarter), 0});
        CLandForSaleField* const field = copy.Get<CLandForSaleField>();
        if (!field) {
            Log::Error("The plot template {0} has no CLandForSaleField", original->name);
            copy.Destroy();
            continue;
        }
        field->Construct(menuManagerCity, *cityGrid);
        fields.emplace_back(*field);
        field->Init(plot->Id);
        // Must follow Init, which counts the vertices; before it both counts are 0 and the batch
        // limit could not work.
        AddToBatch(*field);
    }
    VisualRandom::Restore(saved);
    BatchAll();
}

void CLandForSaleManager::AddToBatch(const CLandForSaleField& field) {
    AddToBatch(treeBatches, field.GetAllTrees(), field.TreeVertexCount());
    AddToBatch(enviroBatches, field.GetAllEnviro(), field.EnviroVertexCount());
}

void CLandForSaleManager::AddToBatch(std::vector<CStaticBatch>& batches, std::vector<Node*> objects, int vertices) {
    if (objects.empty())
        return;
    // Only the last batch is considered. With 50,000 vertices in it, a plot of 14,000 still fits
    // at exactly 64,000, while one of 14,001 opens a new batch. A plot above the limit by itself
    // still gets a batch, which then exceeds it.
    if (batches.empty() || batches.back().vertexCount + vertices > MaxBatchVertices)
        batches.emplace_back();
    CStaticBatch& batch = batches.back();
    batch.gos.insert(batch.gos.end(), objects.begin(), objects.end());
    batch.vertexCount += vertices;
}

void CLandForSaleManager::BatchAll() {
    for (std::vector<CStaticBatch>* batches : {&treeBatches, &enviroBatches}) {
        for (const CStaticBatch& batch : *batches)
            CombineStatic(batch.gos);
        batches->clear();
    }
}

bool CLandForSaleManager::IsForSale(ELandForSale id) const {
    return ServerData::CLandForSaleRules::IsForSale(id, ownedLand->Lands());
}

void CLandForSaleManager::SetField(CLandForSaleField& field) const {
    // Ownership is asked first, because IsForSale accepts an owned plot as well.
    if (ownedLand->ContainsLand(field.Id()))
        field.Set(false, true);
    else
        field.Set(IsForSale(field.Id()), false);
}

void CLandForSaleManager::SetFields(ELandForSale bought) {
    // Also null when the bought plot has no object here; the call then just refreshes the fields,
    // without effect or delay.
    CLandForSaleField* const boughtField = bought == ELandForSale::None ? nullptr : GetField(bought);
    if (boughtField && buyParticleFx) {
        Node& effect = Instantiate(*buyParticleFx, &boughtField->Owner());
        effect.SetLocalPosition({});
        effect.SetActive(true);
        for (ParticleSystem* particles : effect.GetAllInChildren<ParticleSystem>())
            particles->Play();
    }
    for (const Ref<CLandForSaleField>& field : fields)
        if (field && field.Get() != boughtField)
            SetField(*field);
    if (boughtField) {
        // The plot stays visible for OwnedDelay, so without the lock a tap could open the purchase
        // again. If another purchase refreshes it sooner, it is hidden at once, and the waiting
        // Set finds it owned and returns early.
        boughtField->LockInput();
        Start(SetOwnedLater(*boughtField));
    }
}

Routine CLandForSaleManager::SetOwnedLater(Ref<CLandForSaleField> field) {
    co_await WaitSeconds(OwnedDelay);
    // The field may be gone after the wait, so the Ref is tested again.
    if (field)
        field->Set(false, true);
}

CLandForSaleField* CLandForSaleManager::GetField(ELandForSale id) const {
    const auto found =
        std::ranges::find_if(fields, [id](const Ref<CLandForSaleField>& f) { return f && f->Id() == id; });
    return found != fields.end() ? found->Get() : nullptr;
}

CLandForSaleField* CLandForSaleManager::GetFirstFieldForSale() const {
    for (const Ref<CLandForSaleField>& field : fields)
        if (field && !field->IsOwned() && IsForSale(field->Id()))
            return field.Get();
    return nullptr;
}

}  // namespace Brinmoor
