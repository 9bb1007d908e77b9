#pragma once

#include <filesystem>

#include "devhost/assets/model.hpp"
#include "devhost/assets/motion.hpp"
#include "devhost/assets/recording.hpp"
#include "devhost/services/resources.hpp"
#include "storyrt/foundation/log.hpp"

namespace devhost {

/// Reads each asset once and keeps it for good. One that is missing or malformed is a placeholder and one warning.
class Assets {
public:
    Assets(const std::string& packageFolder, Resources& resources, storyrt::LogSink& log);

    /// The file that "name:path" stands for: inside the folder `name` beside the played package, else inside the
    /// shipped package of that name. The name "." is the played package.
    Result<std::string> resolve(std::string_view uri) const;

    const Model& model(std::string_view uri);
    const Motion& motion(std::string_view uri);
    double soundMilliseconds(std::string_view uri);

private:
    template <class Asset>
    using Cache = std::map<std::string, Asset, std::less<>>;

    template <class Asset>
    const Asset& load(Cache<Asset>& cache, std::string_view uri, const Asset& placeholder);
    Result<std::string> findPackage(std::string_view name) const;
    Result<std::string> read(std::string_view uri) const;

    std::filesystem::path package_;
    Resources& resources_;
    storyrt::Log log_;
    Cache<Model> models_;
    Cache<Motion> motions_;
    Cache<Recording> recordings_;
};

}  // namespace devhost
