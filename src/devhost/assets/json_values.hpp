#pragma once

#include <nlohmann/json.hpp>

#include "devhost/names.hpp"

/// Readers for the JSON descriptions of assets. They throw on a value of the wrong form; `parseDescription` catches.
namespace devhost::description {

using Json = nlohmann::json;

inline Vector3 vector3(const Json& json) {
    return {json.at(0).get<double>(), json.at(1).get<double>(), json.at(2).get<double>()};
}

inline Quaternion rotation(const Json& json) {
    const Vector3 axis = vector3(json);
    return Quaternion{axis.x, axis.y, axis.z, json.at(3).get<double>()}.normalized();
}

/// The members of the object under `key`; none when it is absent.
inline const Json::object_t& members(const Json& json, const char* key) {
    static const Json::object_t none;
    return json.contains(key) ? json[key].get_ref<const Json::object_t&>() : none;
}

template <class T, class Read>
Result<T> parseDescription(std::string_view text, Read read) {
    try {
        const Json json = Json::parse(text);
        if (!json.is_object()) return Failure{"expected a JSON object"};
        return read(json);
    } catch (const std::exception& error) {
        return Failure{error.what()};
    }
}

}  // namespace devhost::description
