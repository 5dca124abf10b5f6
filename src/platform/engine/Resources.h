#pragma once
// Resources by path over the content folders ("Game/Enemy/Rifleman", "Music/Sound_Button"):
// the path has no extension; .json, .png, .jpg, .wav and .txt files are found. Loaded assets
// are cached for the run.
#include <cstddef>
#include <cstdint>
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
    // The resource paths under a folder (and its subfolders), without loading them.
    static std::vector<std::string> List(const std::string& folder);
    // Every asset under a folder (and its subfolders), sorted by name.
    static std::vector<std::shared_ptr<Asset>> LoadAll(const std::string& folder);
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : LoadAll(folder))
            if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
        return out;
    }
    // A picture read from its file at its first use (its first draw, mostly), checked now by its
    // header only: for pictures a run may never show. It is neither cached nor counted as
    // loaded, so the renderer does not upload it ahead of that use. Null when the path is no
    // picture or its header does not read.
    static std::shared_ptr<Texture> LoadPictureOnUse(const std::string& path);
    // Pictures and sounds keep their pixels and samples only once something uses them (they are
    // read and checked at load all the same): for runs that neither draw nor play sound.
    static void SetDecodeOnUse(bool onUse);
    // A file's bytes, read in one piece; empty when it cannot be read.
    static std::vector<std::uint8_t> ReadFileBytes(const std::string& file);
    // The file behind a resource path, or empty.
    static std::string Locate(const std::string& path);
    static void ClearCache();
    // Drops one asset from the cache (those who hold it keep it); the next Load reads it again.
    static void Forget(const std::string& path);
    // How many assets were loaded so far, forgotten ones too (the renderer uploads loaded
    // pictures ahead of their first draw when this grows), and what the cache holds now.
    static std::size_t LoadedCount();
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
