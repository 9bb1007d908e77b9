/*
 * Turns a name of the form "package:path" into a file, reads a bounded part of it and parses that
 * into a model, a motion or the length of a sound. The public getters share load(), which tries
 * its cache and then goes through read(), resolve() and findPackage(). A failure at any of these
 * steps comes back to load() as a Result, and the placeholder is cached in its place, so the file
 * is not tried again.
 */
#include "devhost/assets/assets.hpp"

#include <fstream>

#include <fmt/core.h>

#include "storyrt/foundation/files.hpp"

namespace devhost {
namespace {

namespace fs = std::filesystem;

/// Enough for any description, and for the header of a long sound.
constexpr std::uintmax_t maxBytesRead = 4 << 20;

fs::path normalFolder(const std::string& folder) {
    std::error_code ignored;
    const fs::path path = fs::absolute(folder, ignored).lexically_normal();
    // A trailing slash leaves an empty last component, so "/a/specimen/" becomes "/a/specimen".
    // findPackage() relies on this when it compares filename() with a name.
    return path.has_filename() ? path : path.parent_path();
}

}  // namespace

Assets::Assets(const std::string& packageFolder, Resources& resources, storyrt::LogSink& log)
    : package_(normalFolder(packageFolder)), resources_(resources), log_(log) {}

Result<std::string> Assets::resolve(std::string_view uri) const {
    const std::size_t colon = uri.find(':');
    if (colon == std::string_view::npos) return Failure{"it names no package"};
    const Result<std::string> folder = findPackage(uri.substr(0, colon));
    if (!folder) return folder.failure();
    std::string_view path = uri.substr(colon + 1);
    if (path.starts_with('/')) path.remove_prefix(1);
    return storyrt::pathInside(*folder, path);
}

const Model& Assets::model(std::string_view uri) {
    return load(models_, uri, Model::unitBox());
}

const Motion& Assets::motion(std::string_view uri) {
    return load(motions_, uri, {});
}

double Assets::soundMilliseconds(std::string_view uri) {
    return load(recordings_, uri, {}).milliseconds;
}

template <class Asset>
const Asset& Assets::load(Cache<Asset>& cache, std::string_view uri, const Asset& placeholder) {
    // Comes before the cache lookup, so that a use of an asset already cached is reported as well.
    resources_.demand(uri);
    if (const auto known = cache.find(uri); known != cache.end()) return known->second;

    const Result<std::string> bytes = read(uri);
    const Result<Asset> asset = bytes ? Asset::parse(*bytes) : bytes.failure();
    if (!asset) log_.warning(fmt::format("Using a placeholder for the asset \"{}\": {}", uri, asset.failure().message));
    // The reference stays valid while the cache grows, because a std::map does not move its
    // entries and none is erased here.
    return cache.emplace(uri, asset ? *asset : placeholder).first->second;
}

Result<std::string> Assets::findPackage(std::string_view name) const {
    if (name == "." || name == package_.filename().native()) return package_.string();
    // A name with a slash is not looked up on the shelves. The folder beside the played package
    // comes first, so it hides a shipped package of the same name.
    if (name.find('/') == std::string_view::npos) {
        for (const fs::path& shelf : {package_.parent_path(), fs::path(STORYRT_SHIPPED_PACKAGES)}) {
            std::error_code ignored;
            Result<std::string> folder = storyrt::pathInside(shelf.string(), name);
            if (folder && fs::is_directory(*folder, ignored)) return folder;
        }
    }
    return Failure{"there is no such package"};
}

Result<std::string> Assets::read(std::string_view uri) const {
    const Result<std::string> path = resolve(uri);
    if (!path) return path.failure();
    std::error_code error;
    const std::uintmax_t size = fs::file_size(*path, error);
    if (error) return Failure{"there is no such file"};

    std::string bytes(std::min(size, maxBytesRead), '\0');
    std::ifstream file(*path, std::ios::binary);
    // Of a 10 MiB file only the first 4 MiB are asked for, and that counts as success. A file that
    // has shrunk since its size was taken comes up short and fails.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return Failure{"it cannot be read"};
    return bytes;
}

}  // namespace devhost
