#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/SingletonBase.h"

namespace Korvane::Scripts::Utility {

// Synchronous loads of assets and window templates by address. It keeps nothing itself: the
// asset system caches what it loads.
class AddressableManager : public SingletonBase<AddressableManager> {
public:
    // The asset, or null when the address has none. A refused address or a malformed file also
    // gives null, after reaching the error hook.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        try {
            return engine::Assets().Load<T>(path);
        } catch (const engine::AssetError&) {
            engine::ReportError(std::current_exception(), "AddressableManager.Load");
            return nullptr;
        }
    }

    // The T of the template registered at the address; throws engine::AssetError when there is no
    // such template or it has no T.
    template <class T>
    static const T* LoadPrefab(std::string_view path) {
        const engine::GameObject* prefab = engine::Assets().LoadTemplate(path);
        const T* component = prefab ? prefab->GetComponent<T>() : nullptr;
        if (!component) {
            throw engine::AssetError("no template with the wanted component at \"" + std::string(path) + "\"");
        }
        return component;
    }

    // Every asset carrying the label, in index order.
    template <class T>
    static std::vector<std::shared_ptr<const T>> LoadAll(std::string_view label) {
        return engine::Assets().LoadAll<T>(label);
    }
};

} // namespace Korvane::Scripts::Utility
