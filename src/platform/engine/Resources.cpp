/*
 * Finds files for extensionless paths across an ordered list of content folders and turns them
 * into shared assets. Load asks the cache, then Locate for a file, then LoadFile to decode it by
 * extension; LoadAll runs List and sends each result through Load, so both share one cache. The
 * cache is keyed by resource path alone, which is why replacing the folders also empties it.
 */
#include "platform/engine/Resources.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/engine/Log.h"

namespace sf {
namespace fs = std::filesystem;
namespace {
// The order is a priority: if one folder holds both "A.json" and "A.png", the path "A" finds the
// JSON file.
const char* kExtensions[] = {".json", ".png", ".jpg", ".wav", ".txt"};

std::vector<std::string>& Dirs() {
    static std::vector<std::string> dirs;
    return dirs;
}
std::map<std::string, std::shared_ptr<Asset>>& Cache() {
    static std::map<std::string, std::shared_ptr<Asset>> cache;
    return cache;
}

// Counts up only; neither ClearCache nor Forget lowers it.
std::size_t& Loads() {
    static std::size_t loads = 0;
    return loads;
}

void AppendSplit(std::vector<std::string>& out, const std::string& list) {
    std::stringstream ss(list);
    std::string item;
    // Empty items are dropped, so "a::b" gives two folders.
    while (std::getline(ss, item, ':'))
        if (!item.empty()) out.push_back(item);
}

std::vector<std::string> DefaultDirs() {
    std::vector<std::string> dirs;
    if (const char* env = std::getenv("SF_CONTENT_DIRS")) AppendSplit(dirs, env);
    std::error_code ec;
    // The link names the running executable, so content is found whatever the working directory
    // is. If it cannot be read, both folders derived from it are left out.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        dirs.push_back((exe.parent_path() / "content").string());
        dirs.push_back((exe.parent_path().parent_path() / "content").string());
    }
#ifdef SF_CONTENT_DIRS_DEFAULT
    AppendSplit(dirs, SF_CONTENT_DIRS_DEFAULT);
#endif
    std::vector<std::string> existing;
    // Missing folders are dropped, and a repeated one keeps its first, higher-priority place.
    for (auto& d : dirs)
        if (fs::is_directory(d, ec) && std::find(existing.begin(), existing.end(), d) == existing.end())
            existing.push_back(d);
    return existing;
}

// Read in one piece at the file's size: grown byte by byte, a picture's buffer would pass
// through copies of up to twice its size, which lifts the peak memory of loading.
std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    // Opening at the end makes tellg return the file size.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    if (size <= 0) return {};
    std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    // If fewer bytes arrive than the size promised, the buffer is cut to what was read.
    bytes.resize(static_cast<size_t>(std::max<std::streamoff>(in.gcount(), 0)));
    return bytes;
}

// Resource paths are relative and never climb out of the content folders.
bool SafeRelative(const std::string& path) {
    // Joining an absolute path to a content folder would replace the folder altogether.
    if (path.empty() || path.front() == '/') return false;
    // Whole path parts are compared, so a name such as "a..b" is still allowed.
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

bool& DecodeOnUse() {
    static bool onUse = false;
    return onUse;
}

std::shared_ptr<Asset> LoadFile(const fs::path& file) {
    const std::string ext = file.extension().string();
    std::shared_ptr<Asset> asset;
    if (ext == ".png" || ext == ".jpg") {
        auto texture = Texture::Decode(ReadBytes(file));
        // The picture has been decoded by now, which proves the file good; in decode-on-use mode
        // it is then swapped for one that knows only its size and file.
        if (texture && DecodeOnUse()) texture = Texture::Deferred(texture->Width(), texture->Height(), file.string());
        else if (texture) texture->SetSourceFile(file.string());
        asset = texture;
    } else if (ext == ".wav") {
        auto clip = AudioClip::DecodeWav(ReadBytes(file));
        if (clip && DecodeOnUse()) clip = AudioClip::Deferred(*clip, file.string());
        asset = clip;
    } else if (ext == ".json") {
        auto bytes = ReadBytes(file);
        std::string text(bytes.begin(), bytes.end());
        // The last argument turns exceptions off, so a syntax error gives a discarded value,
        // tested next.
        auto json = std::make_shared<nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
        if (json->is_discarded()) {
            log::Error("Cannot parse " + file.string());
            return nullptr;
        }
        asset = std::make_shared<Prefab>(std::move(text), std::move(json));
    } else if (ext == ".txt") {
        auto bytes = ReadBytes(file);
        asset = std::make_shared<TextAsset>(std::string(bytes.begin(), bytes.end()));
    }
    // A failed decode and an extension without a branch above both arrive here as null. Broken
    // JSON has already returned, so it is logged once.
    if (!asset) log::Error("Cannot read " + file.string());
    return asset;
}
}  // namespace

void Resources::SetContentDirs(std::vector<std::string> dirs) {
    Dirs() = std::move(dirs);
    ClearCache();
}

const std::vector<std::string>& Resources::ContentDirs() {
    // An empty list means "use the defaults", even when it was set through SetContentDirs.
    if (Dirs().empty()) Dirs() = DefaultDirs();
    return Dirs();
}

// Affects later loads only; assets already in the cache stay as they are.
void Resources::SetDecodeOnUse(bool onUse) { DecodeOnUse() = onUse; }

std::vector<std::uint8_t> Resources::ReadFileBytes(const std::string& file) { return ReadBytes(file); }

void Resources::ClearCache() { Cache().clear(); }

void Resources::Forget(const std::string& path) { Cache().erase(path); }

std::size_t Resources::LoadedCount() { return Loads(); }

std::vector<std::shared_ptr<Asset>> Resources::Cached() {
    std::vector<std::shared_ptr<Asset>> out;
    out.reserve(Cache().size());
    // Failed loads are cached as null and are left out here.
    for (const auto& [path, asset] : Cache())
        if (asset) out.push_back(asset);
    return out;
}

std::string Resources::Locate(const std::string& path) {
    if (!SafeRelative(path)) return {};
    std::error_code ec;
    // Folders are the outer loop, so an earlier folder wins with any extension over a later one.
    for (const auto& dir : ContentDirs())
        for (const char* ext : kExtensions) {
            // The extension is appended rather than replaced, so a dot in the name survives:
            // "v1.2" looks for "v1.2.json".
            fs::path file = fs::path(dir) / (path + ext);
            if (fs::is_regular_file(file, ec)) return file.string();
        }
    return {};
}

std::shared_ptr<Asset> Resources::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const std::string file = Locate(path);
    // A path without a file is not cached, so a file added later can still be found.
    if (file.empty()) return nullptr;
    auto asset = LoadFile(file);
    ++Loads();
    if (asset) asset->SetIdentity(path);
    // A failed decode is stored as null too, so the file is not read and logged again until Forget
    // or ClearCache.
    cache[path] = asset;
    return asset;
}

std::shared_ptr<Texture> Resources::LoadPictureOnUse(const std::string& path) {
    const std::string file = Locate(path);
    const std::string ext = fs::path(file).extension().string();
    // A path that was not found has an empty extension and also returns here.
    if (ext != ".png" && ext != ".jpg") return nullptr;
    int width = 0, height = 0;
    if (!Texture::ReadSize(ReadBytes(file), width, height) || width <= 0 || height <= 0) return nullptr;
    auto texture = Texture::Deferred(width, height, file);
    texture->SetIdentity(path);
    return texture;
}

std::vector<std::string> Resources::List(const std::string& folder) {
    std::string base = folder;
    while (!base.empty() && base.back() == '/') base.pop_back();
    std::vector<std::string> out;
    // An empty base is allowed and lists the whole content folder, although SafeRelative alone
    // would reject it.
    if (!base.empty() && !SafeRelative(base)) return out;
    // The set sorts the paths and merges those found in several folders or with several
    // extensions.
    std::set<std::string> found;
    std::error_code ec;
    for (const auto& dir : ContentDirs()) {
        const fs::path root = fs::path(dir) / base;
        if (!fs::is_directory(root, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it) {
            if (!it->is_regular_file()) continue;
            const std::string ext = it->path().extension().string();
            if (std::find(std::begin(kExtensions), std::end(kExtensions), ext) == std::end(kExtensions)) continue;
            // Taken relative to the content folder, not to `root`, so the result can go straight
            // to Load: "Music/A.wav" becomes "Music/A".
            fs::path rel = fs::relative(it->path(), dir, ec);
            found.insert(rel.replace_extension().generic_string());
        }
    }
    return {found.begin(), found.end()};
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<Asset>> out;
    for (const auto& resource : List(folder))
        if (auto a = Load(resource)) out.push_back(std::move(a));
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        // Assets in different subfolders can share a name; the path settles their order.
        return a->Name() != b->Name() ? a->Name() < b->Name() : a->Path() < b->Path();
    });
    return out;
}

}  // namespace sf
