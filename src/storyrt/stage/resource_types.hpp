#pragma once

#include "storyrt/foundation/definition.hpp"
#include "storyrt/host/resource_group.hpp"

namespace storyrt {

/// A kind of asset that the engine loads by URI.
struct ResourceType {
    std::string_view rtti;     ///< The engine's name for it.
    std::string_view basedir;  ///< Its folder inside a package.
    std::string_view extension;

    /// The URI of such an asset of the current package.
    std::string uri(std::string_view filename) const;

    void addTo(host::ResourceGroup& group, std::string_view assetUri) const { group.addResource(rtti, assetUri); }
};

namespace resource {

inline constexpr ResourceType Model{"ModelResource", "/model", "vkd"};
inline constexpr ResourceType Animation{"AnimResource", "/anims", "vkn"};
inline constexpr ResourceType Font{"FontResource", "/fonts", "fnt"};
inline constexpr ResourceType Audio{"AudioResource", "/sound", "wav"};
inline constexpr ResourceType ParticleSystem{"ParticleSystemResource", "/particles", "vkp"};
inline constexpr ResourceType Flipbook{"FlipbookResource", "/flipbooks", "vfb"};
inline constexpr ResourceType VideoCube{"VideoCubeResource", "/videos", "vvc"};
inline constexpr ResourceType Shader{"ShaderResource", "/shaders", "pfb"};
inline constexpr ResourceType Texture{"TextureResource", "/textures", "dds"};

}  // namespace resource

/// Adds assets to one of the engine's resource groups, by their kind.
struct GroupAdder {
    host::ResourceGroup& group;

    void addModel(std::string_view uri) const { resource::Model.addTo(group, uri); }
    void addAnimation(std::string_view uri) const { resource::Animation.addTo(group, uri); }
    void addFont(std::string_view uri) const { resource::Font.addTo(group, uri); }
    void addAudio(std::string_view uri) const { resource::Audio.addTo(group, uri); }
    void addParticleSystem(std::string_view uri) const { resource::ParticleSystem.addTo(group, uri); }
    void addFlipbook(std::string_view uri) const { resource::Flipbook.addTo(group, uri); }
    void addVideoCube(std::string_view uri) const { resource::VideoCube.addTo(group, uri); }
    void addShader(std::string_view uri) const { resource::Shader.addTo(group, uri); }
    void addTexture(std::string_view uri) const { resource::Texture.addTo(group, uri); }
    /// The definition's `model`, when it has one.
    void addActor(const Definition& actor) const;
};

}  // namespace storyrt
