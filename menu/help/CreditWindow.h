#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "menu/windows/MenuWindow.h"

namespace Korvane::Scripts::Scenes::Menu {

// The credits: the project and the works it is made with, in a scroll view.
class CreditWindow : public MenuWindow {
public:
    static constexpr std::string_view AssetPath = "Prefabs/CreditWindow.prefab";

    CreditWindow() = default;
    CreditWindow(const CreditWindow&) = default;

    static CreditWindow* Create(engine::Transform* parent = nullptr);
    static void RegisterTemplate();

    void ScrollToTop();
    void SetScrollRect(engine::ScrollRect* scrollRect) { _scrollRect = scrollRect; }
    engine::ScrollRect* scrollRect() const { return _scrollRect.get(); }

protected:
    void Start() override;

private:
    engine::Ref<engine::ScrollRect> _scrollRect;
};

} // namespace Korvane::Scripts::Scenes::Menu
