#pragma once

#include "data/master/InteriorData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/effects/NewMark.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Store {

// One interior of the interior window: its icon, its price until owned, a check on the one in
// use, a new mark the first time it is seen unlocked, and a cover while the rank is too low.
class InteriorButton : public CustomMonoBehaviour {
public:
    static constexpr float CheckPopScale = 1.5f;
    static constexpr float CheckPopDuration = 0.15f;

    InteriorButton() = default;
    InteriorButton(const InteriorButton&) = default;

    void Setup(const MasterData::InteriorData& interior);
    void UpdateDisplay();
    void BindObservables();
    // No row for this button: it stays hidden.
    void Clear();

    static bool IsOwned(const MasterData::InteriorData& interior);
    static bool IsLocked(const MasterData::InteriorData& interior);

    struct Parts {
        UI::CustomButton* button;
        engine::GameObject* check;
        engine::Image* icon;
        Common::NewMark* newMark;
        engine::Label* priceLabel;
        engine::GameObject* lockedNode;
        engine::Image* lockedIcon;
        engine::Label* rankLabel;
    };
    void SetParts(const Parts& parts);

    const MasterData::InteriorData* interior() const { return _interior; }
    UI::CustomButton* button() const { return _button.get(); }
    engine::GameObject* check() const { return _check.get(); }
    engine::Image* icon() const { return _icon.get(); }
    Common::NewMark* newMark() const { return _newMark.get(); }
    engine::Label* priceLabel() const { return _priceLabel.get(); }
    engine::GameObject* lockedNode() const { return _lockedNode.get(); }
    engine::Label* rankLabel() const { return _rankLabel.get(); }

protected:
    void OnDestroy() override { _disposables.Dispose(); }

private:
    engine::Ref<UI::CustomButton> _button;
    engine::Ref<engine::GameObject> _check;
    engine::Ref<engine::Image> _icon;
    engine::Ref<Common::NewMark> _newMark;
    engine::Ref<engine::Label> _priceLabel;
    engine::Ref<engine::GameObject> _lockedNode;
    engine::Ref<engine::Image> _lockedIcon;
    engine::Ref<engine::Label> _rankLabel;
    const MasterData::InteriorData* _interior = nullptr;
    bool _showsNew = false;
    engine::CompositeDisposable _disposables;
};

} // namespace Korvane::Scripts::Scenes::Store
