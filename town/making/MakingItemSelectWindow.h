/*
 * Declares the product picker of a shop. Create only clones the prefab, so Open has to follow with
 * the shop whose products are listed. Awake subscribes to the messages and clicks that drive the
 * window from then on.
 */
#pragma once

#include <string_view>

#include "data/master/ShopData.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"
#include "town/making/MakingItemList.h"

namespace Korvane::Scripts::Scenes::Store {

// The products a shop can make, to pick one: a decide opens the detail window beside it, a start
// there closes both.
class MakingItemSelectWindow : public CustomMonoBehaviour {
public:
    static constexpr std::string_view AssetPath = "Prefabs/MakingItemSelectWindow.prefab";

    MakingItemSelectWindow() = default;
    MakingItemSelectWindow(const MakingItemSelectWindow&) = default;

    static MakingItemSelectWindow* Create(engine::Transform* parent);
    void Open(const MasterData::ShopData& shopData);
    void Close();

    // The template builder calls this. Both parts are tested before use, so a missing one costs
    // its function but doesn't stop the window.
    void SetParts(MakingItemList* makingItemList, UI::CustomButton* closeButton);
    MakingItemList* makingItemList() const { return _makingItemList.get(); }
    UI::CustomButton* closeButton() const { return _closeButton.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<MakingItemList> _makingItemList;
    engine::Ref<UI::CustomButton> _closeButton;
    // Taken from the window's own object in Awake, so it is null before that and Open would then
    // show nothing.
    engine::Ref<UI::WindowController> _windowController;
};

} // namespace Korvane::Scripts::Scenes::Store
