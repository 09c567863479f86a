/// Makes objects from templates and injects them, for code that makes them outside the container: list items, offers,
/// menus. A template may carry a `CTemplateInjector` that names further components below it to inject.
#pragma once

#include "engine/ui/CMenuManagerBase.h"
#include "platform/scene/Container.h"

#include <vector>

namespace Brinmoor {

class CTemplateInjector : public Platform::Component {
public:
    /// Injects the listed components, in their order.
    void InjectChilds(Platform::Container& container) const;

    /// At the root; the listed children are not injected.
    template <class T>
    static T& InstantiateTemplate(Platform::Container& container, const T& original) {
        T& copy = Instantiate(original, nullptr);
        container.Inject(copy);
        return copy;
    }
    /// Under `parent`, with the listed children.
    template <class T>
    static T& InstantiateTemplate(Platform::Container& container, const T& original, Platform::Node& parent) {
        T& copy = Instantiate(original, &parent);
        container.Inject(copy);
        if (const CTemplateInjector* injector = copy.Owner().template Get<CTemplateInjector>())
            injector->InjectChilds(container);
        return copy;
    }
    /// The node under `parent`, its `T` injected, with the listed children.
    template <class T>
    static Platform::Node& InstantiateTemplate(Platform::Container& container, const Platform::Node& original,
                                               Platform::Node& parent) {
        Platform::Node& copy = Instantiate(original, &parent);
        container.Inject(copy.Require<T>());
        if (const CTemplateInjector* injector = copy.Get<CTemplateInjector>())
            injector->InjectChilds(container);
        return copy;
    }

private:
    std::vector<Platform::Ref<Platform::Component>> objectsToInject;
    COMPONENT(CTemplateInjector, Platform::Component, objectsToInject)
};

/// The menu managers' instantiator: every menu they make is injected, all of it.
class CInjectingMenuInstantiator final : public OrvelEngine::IMenuInstantiator {
public:
    explicit CInjectingMenuInstantiator(Platform::Container& container) : container(container) {}

    OrvelEngine::CMenuBase& Instantiate(const OrvelEngine::CMenuBase& original, Platform::Node* parent) override;

private:
    Platform::Container& container;
};

}  // namespace Brinmoor
