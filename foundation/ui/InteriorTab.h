#pragma once

#include "data/master/types/InteriorCategory.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::UI {

// One category tab of the interior window. A press selects it (at the press, so the click
// debounce does not apply) and the others deselect through the selection message.
class InteriorTab : public CustomMonoBehaviour {
public:
    static constexpr const char* NormalSprite = "ui_tab_1";
    static constexpr const char* SelectedSprite = "ui_tab_2";

    void Select();
    void Deselect();

    void SetParts(CustomButton* button, engine::Label* label, engine::Image* buttonImage) {
        _button = button;
        _label = label;
        _buttonImage = buttonImage;
    }
    void SetTextColors(engine::Color normal, engine::Color disabled) {
        _normalTextColor = normal;
        _disabledTextColor = disabled;
    }
    void SetCategory(MasterData::Types::InteriorCategory category) { _category = category; }
    MasterData::Types::InteriorCategory category() const { return _category; }
    CustomButton* button() const { return _button.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<CustomButton> _button;
    engine::Ref<engine::Label> _label;
    engine::Ref<engine::Image> _buttonImage;
    engine::Color _normalTextColor = engine::Color::white();
    engine::Color _disabledTextColor = engine::Color::white();
    MasterData::Types::InteriorCategory _category = MasterData::Types::InteriorCategory::WallPaper;
};

} // namespace Korvane::Scripts::UI
