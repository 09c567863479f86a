/*
 * Runs the build as a list of steps that hand their results on through the shared tree, plan and
 * assets. The order matters: the plan comes before the imports that use it, nodes are expanded
 * once there are imported assets, and dependencies are drawn from the references that checking
 * finds. The first step after which the tree holds a problem is the last to run.
 */
#include "tools/content/Builder.h"

#include "tools/content/BuildCache.h"
#include "tools/content/BuiltAssets.h"
#include "tools/content/BundlePlan.h"
#include "tools/content/Checker.h"
#include "tools/content/Expansion.h"
#include "tools/content/Imports.h"
#include "tools/content/Packing.h"
#include "tools/content/SourceTree.h"
#include "tools/content/Translations.h"

namespace Tools {

BuildReport BuildContent(const BuildFolders& folders) {
    BuildReport report;
    BuildCache cache(folders.cache, folders.sources / "..");
    SourceTree tree(folders.sources);
    BundlePlan plan;
    BuiltAssets assets;
    Expansion expansion(tree);

    // A step reports all that it finds, but the next would only report what follows from that.
    const std::function<void()> steps[] = {
        [&] { tree.ParseDocuments(cache); },
        [&] { plan = BundlePlan::Read(tree); },
        [&] { expansion.ExpandDocuments(); },
        [&] { report.importsRun = ImportSources(tree, plan, cache, assets); },
        [&] { expansion.ExpandNodes(assets); },
        [&] { PassSourcesThrough(tree, plan, assets); },
        [&] { AddTranslations(tree, plan, assets); },
        [&] { report.checksRun = CheckAssets(tree, cache, assets); },
        [&] { plan.FindDependencies(tree, assets); },
        [&] { report.bundlesWritten = PackBundles(plan, assets, cache, folders.output); },
        [&] { report.bundlesWritten += WriteServedPictures(plan, assets, folders.output.parent_path() / "served"); },
        [&] { cache.DropUnused(); },
    };
    for (const std::function<void()>& step : steps) {
        tree.Attempt(0, step);
        report.problems = tree.Problems();
        // Stopping here also spares the cache: steps that did not run have marked none of their
        // entries as used, and DropUnused would delete them.
        if (!report.problems.empty())
            break;
    }
    report.assets = assets.All().size();
    return report;
}

}  // namespace Tools
