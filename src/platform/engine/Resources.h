#pragma once
// Resources by path over the content folders ("Game/Enemy/Rifleman", "Music/Sound_Button"):
// the path has no extension; .json, .png, .jpg, .wav and .txt files are found. Loaded assets
// are cached for the run.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"

namespace sf {

class Resources {
public:
    // The content folders, searched in order. Default: $SF_CONTENT_DIRS (colon-separated),
    // then content/ beside the executable, then the build's own generated and source trees.
    static void SetContentDirs(std::vector<std::string> dirs);
    static const std::vector<std::string>& ContentDirs();

    static std::shared_ptr<Asset> Load(const std::string& path);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }
    // Every asset under a folder (and its subfolders), sorted by name.
    static std::vector<std::shared_ptr<Asset>> LoadAll(const std::string& folder);
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : LoadAll(folder))
            if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
        return out;
    }
    // The file behind a resource path, or empty.
    static std::string Locate(const std::string& path);
    static void ClearCache();
    // What the cache holds now (the renderer uploads loaded pictures ahead of their first draw).
    static std::size_t CachedCount();
    static std::vector<std::shared_ptr<Asset>> Cached();
    template <class T>
    static std::vector<std::shared_ptr<T>> Cached() {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : Cached())
            if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
        return out;
    }
};

}  // namespace sf
