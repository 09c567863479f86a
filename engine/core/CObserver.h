/// A component that finds its subject when it is created, and attaches itself to it.
#pragma once

#include "engine/core/CSubject.h"
#include "platform/scene/Node.h"

#include <string_view>

namespace OrvelEngine {

class CObserver : public Component, public IObserver {
protected:
    void OnCreate() override;

    /// Sets `subject`, directly or with `LoadSubjectByTag`.
    virtual void InitSubject() = 0;
    void AttachMe();

    /// Takes the `T` of the first node with the tag. When there is no such node, `subject` stays as it is.
    template <class T = ISubject>
    bool LoadSubjectByTag(std::string_view tagName) {
        const Node* const tagged = FindTagged(tagName);
        return tagged && TakeSubject(dynamic_cast<ISubject*>(tagged->Get<T>()));
    }

    Ref<ISubject> subject;

private:
    static const Node* FindTagged(std::string_view tagName);
    bool TakeSubject(ISubject* found);

    COMPONENT(CObserver, Component)
};

}  // namespace OrvelEngine
