/*
 * Loads assets through their registered kinds and runs the content checks over them, but leaves
 * out those whose verdict from an earlier build still holds. While a check runs, the assets and
 * names it looks up are noted in the innermost judgement with the version seen, and a check that
 * passes leaves these notes as its verdict. A verdict is dropped when a noted version differs or
 * when something it loaded must be checked again. In the end the lookups also give the assets
 * their references.
 */
#include "tools/content/Checker.h"

#include "platform/assets/ValueBytes.h"
#include "platform/base/Log.h"
#include "platform/scene/AssetKind.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/TextKey.h"
#include "tools/content/BuildCache.h"
#include "tools/content/BuiltAssets.h"
#include "tools/content/ContentCheck.h"
#include "tools/content/SourceTree.h"

namespace Tools {
namespace {

/// The kind under which a check of the whole content is remembered, as if it were an asset.
constexpr const char* ruleKind = "check";

/// Ends the check of an asset that needs another, whose fault has been reported.
struct AlreadyReported {};

/// Any compile may have changed what a component accepts.
std::string VersionOfProgram() {
    const std::filesystem::path program = "/proc/self/exe";
    return fmt::format("{} {}", file_size(program), last_write_time(program).time_since_epoch().count());
}

/// What a check that passed has seen. It need not be repeated while all of that stays the same.
struct Verdict {
    // Loaded is what an asset itself loads, and becomes its reference; LoadedByRule is what a
    // content check asked for; Mentioned asks just whether the thing exists. They are saved as
    // numbers, which may be reordered because the cache key changes with the program.
    enum Use { Loaded, LoadedByRule, Mentioned };

    struct Lookup {
        AssetId id;
        Use use;
        std::string version;
    };

    // The hash of the asset itself. Empty for a check of the whole content, which goes stale
    // through its lookups instead.
    std::string version;
    std::vector<Lookup> lookups;
};

using Verdicts = std::map<AssetId, Verdict>;

Value Save(const Verdicts& verdicts) {
    Value::List rows;
    for (const auto& [id, verdict] : verdicts) {
        Value::List lookups;
        for (const Verdict::Lookup& seen : verdict.lookups)
            lookups.emplace_back(Value::List{seen.id.first, seen.id.second, int{seen.use}, seen.version});
        rows.emplace_back(Value::List{id.first, id.second, verdict.version, std::move(lookups)});
    }
    return rows;
}

Verdicts Restore(const Value& rows) {
    const auto idOf = [](const Value::List& row) { return AssetId(row.at(0).AsText(), row.at(1).AsText()); };
    Verdicts verdicts;
    for (const Value& row : rows.AsList()) {
        Verdict& verdict = verdicts[idOf(row.AsList())];
        verdict.version = row.AsList().at(2).AsText();
        for (const Value& lookup : row.AsList().at(3).AsList()) {
            const Value::List& seen = lookup.AsList();
            verdict.lookups.push_back({idOf(seen), Verdict::Use(seen.at(2).AsInteger()), seen.at(3).AsText()});
        }
    }
    return verdicts;
}

class Checker final : public CheckedContent {
public:
    Checker(SourceTree& tree, BuiltAssets& assets, Verdicts earlier)
        : verdicts(std::move(earlier)), tree(tree), assets(assets) {}

    void CheckAll() {
        DropStaleVerdicts();
        for (auto& [id, asset] : assets.All())
            if (!verdicts.contains(id))
                Load(asset);
        for (const auto& [name, check] : Registry<ContentCheck>::Entries())
            if (const AssetId id(ruleKind, name); check->once && !verdicts.contains(id))
                Judge(id, 0, Verdict::LoadedByRule, [&] { check->once(*this); });

        // Kept and new verdicts both count here, so assets that were not loaded in this build get
        // their references too. A rule's lookups are never Loaded, so the owner of one that is
        // must be an asset, and Find(id) is not null.
        for (const auto& [id, verdict] : verdicts)
            for (const Verdict::Lookup& seen : verdict.lookups)
                if (seen.use == Verdict::Loaded && assets.Find(seen.id))
                    assets.Find(id)->references.insert(seen.id);
    }

    std::shared_ptr<Asset> FindAsset(std::string_view kind, std::string_view name) override {
        const AssetId id(kind, name);
        // Noted before the search, so that an absent asset is remembered with an empty version and
        // the verdict goes stale once it appears. Needs a check under way.
        Note(id, underWay.back().use);
        BuiltAsset* const built = assets.Find(id);
        if (!built)
            return nullptr;
        // If a loads b and b loads a, underWay holds both while loaded has neither, so the second
        // request for a ends here instead of recursing without end.
        if (!loaded.contains(id) && std::ranges::count(underWay, id, &Judgement::id) > 0)
            throw DataError(fmt::format("the {} '{}' refers to itself", kind, name));
        const std::shared_ptr<Asset> asset = Load(*built);
        return asset ? asset : throw AlreadyReported();
    }

    bool Knows(std::string_view kind, std::string_view name) override {
        return !Note(AssetId(kind, name), Verdict::Mentioned).empty();
    }

    // Not noted, so a verdict outlives a change of origin. A check may use this to place a
    // message, but not to decide whether it passes.
    uint32_t OriginOf(std::string_view kind, std::string_view name) override {
        const BuiltAsset* const built = assets.Find(AssetId(kind, name));
        return built ? built->origin : 0;
    }

    Verdicts verdicts;
    size_t checksRun = 0;

private:
    struct Judgement {
        AssetId id;
        Verdict::Use use;
        Verdict verdict;
    };

    /// Empty when there is no such thing.
    std::string VersionOf(const AssetId& id, Verdict::Use use) const {
        // A mentioned asset is known whatever it holds, so a change of its contents keeps the
        // verdicts that merely mention it.
        if (const BuiltAsset* const built = assets.Find(id))
            return use == Verdict::Mentioned ? "known" : built->hash;
        return id.first == TextKey::kind && assets.textKeys.contains(id.second) ? "known" : "";
    }

    const std::string& Note(const AssetId& id, Verdict::Use use) {
        // The reference points into the list of lookups and lasts only until the next one is
        // noted.
        return underWay.back().verdict.lookups.emplace_back(id, use, VersionOf(id, use)).version;
    }

    void DropStaleVerdicts() {
        const auto differs = [&](const Verdict::Lookup& seen) { return seen.version != VersionOf(seen.id, seen.use); };
        std::erase_if(verdicts, [&](const auto& entry) {
            return entry.second.version != VersionOf(entry.first, Verdict::Loaded) ||
                   std::ranges::any_of(entry.second.lookups, differs);
        });

        const auto isUnchecked = [&](const Verdict::Lookup& seen) {
            // An absent asset has no verdict, so without the test for an empty version a verdict
            // that saw one would be dropped in every build.
            return seen.use != Verdict::Mentioned && !seen.version.empty() && !verdicts.contains(seen.id);
        };
        const auto needsUnchecked = [&](const auto& entry) {
            return std::ranges::any_of(entry.second.lookups, isUnchecked);
        };
        // Dropping one verdict can undo another, so this repeats until nothing more goes. If a
        // loads b, b loads c and c has changed, the pass above drops c and b; a saw only b, whose
        // hash is the same, and goes here.
        while (std::erase_if(verdicts, needsUnchecked) > 0) {
        }
    }

    /// Runs one check, and notes its verdict or reports why there is none.
    void Judge(const AssetId& id, uint32_t origin, Verdict::Use use, const std::function<void()>& check) {
        ++checksRun;
        underWay.push_back({id, use, {.version = VersionOf(id, Verdict::Loaded)}});
        try {
            check();
            // Reached only when the check has passed, so a faulty asset has no verdict and is
            // checked and reported again in the next build.
            verdicts[id] = std::move(underWay.back().verdict);
        } catch (const AlreadyReported&) {
        } catch (const DataError& error) {
            Report(id, error.origin ? error.origin : origin, error.what());
        } catch (...) {
            Report(id, origin, Log::CurrentExceptionText());
        }
        underWay.pop_back();
    }

    void Report(const AssetId& id, uint32_t origin, std::string_view problem) {
        tree.Report(origin, fmt::format("{} (in the {} '{}')", problem, id.first, id.second));
    }

    /// Null for one that is faulty.
    std::shared_ptr<Asset> Load(const BuiltAsset& built) {
        if (const auto found = loaded.find(built.id); found != loaded.end())
            return found->second;
        Judge(built.id, built.origin, Verdict::Loaded, [&] {
            const auto& [kind, name] = built.id;
            const AssetKind* const loader = Registry<AssetKind>::Find(kind);
            if (!loader)
                throw DataError("the game cannot load this kind of asset");
            const Value decoded = built.stored ? Value() : DecodeValue(built.bytes);
            const Value& stored = built.stored ? *built.stored : decoded;
            // The right side runs first, so there is no entry while the loader works, which
            // FindAsset relies on to detect cycles. CheckTree can already look the asset up.
            const std::shared_ptr<Asset> asset = loaded[built.id] = loader->load(name, stored, *this);
            CheckTree(*asset, stored);
        });
        // Makes a null entry when the check ended before the loader returned, so that a later
        // request does not report the fault again.
        return loaded[built.id];
    }

    void CheckTree(const Asset& asset, const Value& description) {
        Node scene(asset.name);
        if (dynamic_cast<const SceneAsset*>(&asset))
            BuildNode(scene, description, *this);
        else if (!dynamic_cast<const Prefab*>(&asset))
            return;
        // Must follow BuildNode: what a scene loads while it is built is a reference, but what the
        // checks load from here on is not.
        underWay.back().use = Verdict::LoadedByRule;
        const auto* const prefab = dynamic_cast<const Prefab*>(&asset);
        CheckNodes(prefab ? prefab->Root() : scene, description);
    }

    void CheckNodes(Node& node, const Value& description) {
        try {
            for (const auto& [name, check] : Registry<ContentCheck>::Entries())
                if (check->eachNode)
                    check->eachNode(node, *this);
        } catch (const DataError& error) {
            throw DataError(error.what(), error.origin ? error.origin : description.origin);
        }
        // Components may have added children of their own, which go by their parent's line.
        const Value* const children = description.Find("children");
        Value undescribed;
        undescribed.origin = description.origin;
        // With two described children and three in the node, the third gets undescribed, which has
        // the parent's origin and no children, so its whole subtree goes by that line.
        for (size_t i = 0; i < node.Children().size(); ++i)
            CheckNodes(*node.Children()[i],
                       children && i < children->AsMap().size() ? children->AsMap()[i].value : undescribed);
    }

    SourceTree& tree;
    BuiltAssets& assets;
    std::map<AssetId, std::shared_ptr<Asset>> loaded;
    /// The innermost last.
    std::vector<Judgement> underWay;
};

}  // namespace

size_t CheckAssets(SourceTree& tree, BuildCache& cache, BuiltAssets& assets) {
    const std::string key = "verdicts of " + VersionOfProgram();
    Checker checker(tree, assets, Restore(cache.Find(key).value_or(Value::List())));
    checker.CheckAll();
    // When nothing ran, the stored verdicts still serve, and Find has already marked their entry
    // as used, so DropUnused leaves it.
    if (checker.checksRun > 0)
        cache.Store(key, Save(checker.verdicts));
    return checker.checksRun;
}

}  // namespace Tools
