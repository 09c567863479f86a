/// Bundles written by the test itself beside a catalog, a data folder for the bundle cache, and a bundle manager that
/// knows them. The built-in bundle "settings" holds the engine's switches and the build's version.
#pragma once

#include "engine/core/CConfigOrvel.h"
#include "engine/core/bundles/CBundleManagerBase.h"
#include "platform/base/DataFolder.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {

class BundleFixture : public Testing::StageTest {
protected:
    using CBundleRequest = CBundleManagerBase::CBundleRequest;

    struct SBundleSource {
        std::string name;
        int id = 0;
        /// Names of bundles that this one needs.
        std::vector<std::string> dependencies;
        EBundleType delivery = EBundleType::Local;
    };

    /// Writes each bundle with a data asset, "NAME.marker", and a template, "NAME.model", and registers it with the
    /// manager.
    void MakeBundles(const std::vector<SBundleSource>& sources);
    std::string BytesOf(std::string_view bundle) const;
    std::shared_ptr<CAssetBundle> Record(std::string_view bundle) const;
    /// The manager that `MakeBundles` registers the bundles with.
    virtual CBundleManagerBase& MakeManager() { return Make<CBundleManagerBase>(); }
    /// Runs frames until the condition holds, for at most thirty seconds of real time, which a busy machine may need;
    /// returns whether it held.
    bool RunUntil(const std::function<bool()>& condition);
    /// Downloads, then opens. Returns the request.
    std::shared_ptr<CBundleRequest> LoadAndUnpack(std::vector<int> ids);

    /// The description of "NAME.model" by the bundle's name, where it differs from a node with a child "Wheel".
    std::map<std::string, std::string> models;
    Testing::TemporaryFolder folder;
    DataFolder data{folder / "data"};
    CBundleManagerBase* manager = nullptr;
    std::shared_ptr<CConfigOrvel> switches;
};

}  // namespace OrvelEngine
