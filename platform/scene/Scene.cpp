#include "platform/scene/Scene.h"

#include "platform/scene/Stage.h"

namespace Platform {

Scene::Scene(std::string name, Container* parentContainer) : container(parentContainer), top(std::move(name)) {
    top.scene = this;
    top.activeSelf = false;
}

Scene::~Scene() {
    Close();
}

void Scene::Activate() {
    for (Installer* installer : top.GetAllInChildren<Installer>(Search::IncludeInactive))
        installer->InstallBindings(container);
    container.InjectMembers();
    container.InjectTree(top);
    top.SetActive(true);
    container.Initialize();
}

void Scene::Close() {
    container.Dispose();
    // The roots' hooks may use each other, so all are disabled before any is destroyed; and they may make new roots.
    top.SetActive(false);
    while (top.ChildCount() > 0)
        top.DestroyChildren();
    Stage::Current().FreeDestroyed();
}

}  // namespace Platform
