#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ListCellView.h"
#include "foundation/AddressableManager.h"
#include "store/windows/ScrollerController.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/animation/ImageCharacter.h"
#include "foundation/ui/WindowController.h"

namespace Korvane::Scripts::Scenes::Collecting {

// The pieces the collecting screens and windows are laid out from, on the 720 x 1280 frame.
class CollectingLayout {
public:
    CollectingLayout() = delete;

    // The windows sit above the map and the tab bar, below talk events and dialogs.
    static constexpr int WindowSortingOrder = 20;
    static constexpr engine::Color Dim{0.12f, 0.07f, 0.03f, 0.6f};
    static constexpr engine::Color Gold{0.98f, 0.78f, 0.25f, 1};
    static constexpr engine::Color Red{0.78f, 0.22f, 0.18f, 1};

    struct Window {
        std::unique_ptr<engine::GameObject> root;
        UI::WindowController* controller = nullptr;
        engine::RectTransform* panel = nullptr;
    };
    // A window on its own canvas: the dim that takes the taps beside it and the framed panel.
    static Window MakeWindow(const std::string& name, engine::Vector2 panelSize, engine::Vector2 panelPosition = {});

    // A walking character portrait, as ImageCharacter's own template builds it.
    static Common::ImageCharacter* Character(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                             float size);
    // A window from its template under `parent`, its canvas shown by the main camera.
    template <class T>
    static T* CreateWindow(const char* path, engine::Transform* parent) {
        const auto* prefab = Utility::AddressableManager::LoadPrefab<T>(path);
        T* window = engine::GameObject::Instantiate(*prefab, parent, false);
        if (auto* canvas = window->gameObject()->template GetComponent<engine::Canvas>())
            canvas->SetWorldCamera(engine::Camera::main());
        return window;
    }
    // A list of `count()` rows, each the height of the cell template's rectangle.
    static void InitializeList(Store::ScrollerController* scroller, const engine::ListCellView* cellPrefab,
                               Store::ScrollerController::CountDelegate count,
                               Store::ScrollerController::SetupDelegate setup);

    // A tick box with its tick; the tick is returned.
    static engine::Image* TickBox(engine::Transform* parent, engine::Vector2 position, float size);
};

} // namespace Korvane::Scripts::Scenes::Collecting
