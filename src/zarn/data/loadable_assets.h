#pragma once

#include "base/ptr.h"
#include "engine/scene/template.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Zarn {

// The assets that data and code can name by path. Paths are compared exactly. Main thread only.
class LoadableAssetsConfig {
public:
    static LoadableAssetsConfig& Instance();

    // A path that is taken is logged, and keeps its first asset.
    template <class T>
    void Add(std::string path, Ptr<const T> asset) {
        AddEntry(std::move(path), {&sm_kind<T>, asset.Get()});
    }

    template <class T>
    void Add(std::string path, const Template<T>& asset) {
        Add(std::move(path), asset.GetAsset());
    }

    // Answers a request for a T at `folder`/name with find(`source`/name), so that files need not be listed.
    // An empty `source` asks for the bare name.
    template <class T>
    void AddFolder(const std::string& folder, const std::string& source, Ptr<const T> (*find)(std::string_view)) {
        m_folders.push_back({&sm_kind<T>, folder + '/', source.empty() ? source : source + '/',
                             [find](std::string_view name) { return find(name).Get(); }});
    }

    // Listed assets come before folders. Empty for an unknown path; throws when the listed asset is not a T.
    template <class T>
    Ptr<const T> Find(std::string_view path) const {
        return static_cast<const T*>(Find(&sm_kind<T>, path));
    }

private:
    // Its address stands for an asset class, which may be only declared.
    template <class T>
    static inline char sm_kind = 0;
    using Kind = const char*;

    struct Entry {
        Kind Type;
        const void* Value;
    };

    struct Folder {
        Kind Type;
        std::string Prefix;
        std::string SourcePrefix;
        std::function<const void*(std::string_view name)> Find;
    };

    void AddEntry(std::string path, Entry entry);
    const void* Find(Kind type, std::string_view path) const;

    std::map<std::string, Entry, std::less<>> m_entries;
    std::vector<Folder> m_folders;
};

namespace LoadableAssets {

// Ptr<const T> for an asset class. For Object or a component it is a Template<T>, which is also empty when the
// template's root lacks the component.
template <class T>
auto Get(std::string_view path) {
    const auto& config = LoadableAssetsConfig::Instance();
    if constexpr (std::derived_from<T, Asset>) {
        return config.Find<T>(path);
    } else if constexpr (std::same_as<T, Object>) {
        return Template<>(config.Find<TemplateAsset>(path).Get());
    } else {
        return Template<>(config.Find<TemplateAsset>(path).Get()).As<T>();
    }
}

} // namespace LoadableAssets
} // namespace Zarn
