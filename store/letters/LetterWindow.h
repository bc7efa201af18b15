#pragma once

#include <string_view>

#include "data/master/ItemData.h"
#include "data/master/LetterData.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/animation/ImageCharacter.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"

namespace Korvane::Scripts::Scenes::Store {

// One posted letter: sender, title and text with the requested item in orange. Giving an item
// uses one unit up either way: the right one answers the letter and pays its rewards, a wrong one
// sends it back out of the mailbox. A letter is answered once per window.
class LetterWindow : public CustomMonoBehaviour {
public:
    static constexpr std::string_view AssetPath = "Prefabs/LetterWindow.prefab";
    static constexpr int RewardEnergy = 20;

    LetterWindow() = default;
    LetterWindow(const LetterWindow&) = default;

    static LetterWindow* Create(engine::Transform* parent);
    void Open(const MasterData::LetterData& letter);
    void Close();
    engine::Observable<engine::Unit> OnWillCloseAsObservable() const;

    void OpenItemSelectWindow();
    void OnItemSelected(const MasterData::ItemData& item);

    struct Parts {
        UI::CustomButton* closeButton;
        UI::CustomButton* itemSelectButton;
        Common::ImageCharacter* character;
        engine::Label* titleLabel;
        engine::Label* messageLabel;
        engine::ScrollRect* letterScrollRect;
    };
    void SetParts(const Parts& parts);

    UI::CustomButton* closeButton() const { return _closeButton.get(); }
    UI::CustomButton* itemSelectButton() const { return _itemSelectButton.get(); }
    engine::Label* titleLabel() const { return _titleLabel.get(); }
    engine::Label* messageLabel() const { return _messageLabel.get(); }
    engine::ScrollRect* letterScrollRect() const { return _letterScrollRect.get(); }
    Common::ImageCharacter* character() const { return _character.get(); }
    const MasterData::LetterData* letter() const { return _letter; }

protected:
    void Awake() override;

private:
    void DisplayLetter();
    void OnSuccess();
    void OnFailure();
    void ShowReply(const std::string& text);

    engine::Ref<UI::CustomButton> _closeButton;
    engine::Ref<UI::CustomButton> _itemSelectButton;
    engine::Ref<Common::ImageCharacter> _character;
    engine::Ref<engine::Label> _titleLabel;
    engine::Ref<engine::Label> _messageLabel;
    engine::Ref<engine::ScrollRect> _letterScrollRect;
    engine::Ref<UI::WindowController> _windowController;
    const MasterData::LetterData* _letter = nullptr;
    bool _answered = false;
};

} // namespace Korvane::Scripts::Scenes::Store
