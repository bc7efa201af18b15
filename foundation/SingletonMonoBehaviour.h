#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane {

namespace detail {
// The type's full name with dots ("Korvane.Foo"), for the objects singletons make themselves.
std::string FullTypeName(const std::type_info& type);
} // namespace detail

// The one scene component of a kind: the stored one while it lives, else the first active one in
// the loaded scenes, else a new object made for it that survives scene loads. The stored
// instance belongs to the current run.
template <class T>
class SingletonMonoBehaviour : public CustomMonoBehaviour {
public:
    static T* Instance() {
        engine::Ref<T>& stored = Slot();
        if (!stored) {
            T* found = engine::Engine::Current().scenes().template FindFirstObjectByType<T>();
            if (!found) {
                engine::GameObject* go = engine::GameObject::Create(detail::FullTypeName(typeid(T)) + " (singleton)");
                found = go->AddComponent<T>();
                engine::DontDestroyOnLoad(go);
            }
            stored = found;
        }
        return stored.get();
    }

    static void SetInstance(T* instance) { Slot() = instance; }

private:
    struct Holder : engine::EngineService {
        engine::Ref<T> instance;
    };
    static engine::Ref<T>& Slot() { return engine::Engine::Current().Service<Holder>().instance; }
};

} // namespace Korvane
