#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "menu/windows/MenuWindow.h"

namespace Korvane::Scripts::Scenes::Menu {

// The licence notices of the software the game ships, each package's notice as written.
class LicenseWindow : public MenuWindow {
public:
    static constexpr std::string_view AssetPath = "Prefabs/LicenseWindow.prefab";
    // One line per notice: "<file>\t<heading>", the file beside it.
    static constexpr std::string_view IndexAddress = "Licenses/index.txt";

    LicenseWindow() = default;
    LicenseWindow(const LicenseWindow&) = default;

    static LicenseWindow* Create(engine::Transform* parent = nullptr);
    static void RegisterTemplate();

    // (heading, text) of every notice, in index order.
    static std::vector<std::pair<std::string, std::string>> LoadNotices();

    void SetScrollRect(engine::ScrollRect* scrollRect) { _scrollRect = scrollRect; }
    engine::ScrollRect* scrollRect() const { return _scrollRect.get(); }

private:
    engine::Ref<engine::ScrollRect> _scrollRect;
};

} // namespace Korvane::Scripts::Scenes::Menu
