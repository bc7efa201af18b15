#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Common {

// A short notice on a canvas of its own: it pops up at a world position, rises 30 units, shrinks
// away and destroys itself.
class InstantMessage : public CustomMonoBehaviour {
public:
    static constexpr std::string_view AssetPath = "Prefabs/InstantMessage.prefab";
    static constexpr float Rise = 30;
    static constexpr float PopDuration = 0.2f;
    static constexpr float ShrinkDuration = 0.1f;

    InstantMessage() = default;
    InstantMessage(const InstantMessage&) = default;

    // Create, then the show, not awaited, tied to the message's lifetime.
    static void Show(const std::string& message, engine::Vector3 position, engine::Transform* parent = nullptr,
                     float duration = 0.5f);
    // Under `parent` (the active scene's top level when null), its canvas shown by the main camera.
    // Throws engine::AssetError without the template.
    static InstantMessage* Create(engine::Transform* parent = nullptr);

    engine::Task<> ShowAsync(std::string message, engine::Vector3 position, float duration,
                             engine::CancellationToken token = {});
    void UpdateLabel(const std::string& message);

    // Template fields.
    engine::GameObject* body() const { return _body.get(); }
    void SetParts(engine::GameObject* body, engine::Label* label) {
        _body = body;
        _messageLabel = label;
    }

private:
    static engine::Task<> ShowRoutine(engine::Ref<InstantMessage> self, std::string message, engine::Vector3 position,
                                      float duration, engine::CancellationToken token);

    engine::Ref<engine::GameObject> _body;
    engine::Ref<engine::Label> _messageLabel;
};

} // namespace Korvane::Scripts::Scenes::Common
