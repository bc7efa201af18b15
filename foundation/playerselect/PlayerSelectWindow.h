#pragma once

#include <string>
#include <string_view>

#include "data/rules/PlayerLooksType.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/InputField.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/PointerDownTrigger.h"

namespace Korvane::Scripts::Scenes::PlayerSelect {

// The name and looks of the shopkeeper. The decide button shows only while 1 to 8 characters are
// typed and a looks is chosen; a first game asks for a confirmation first. Deciding stores both
// in the player record and raises the decided event.
class PlayerSelectWindow : public CustomMonoBehaviour {
public:
    static constexpr int MaxNameLength = 8;
    static constexpr float ChosenScale = 1.1f;
    static constexpr float ScaleDuration = 0.1f;

    PlayerSelectWindow() = default;
    PlayerSelectWindow(const PlayerSelectWindow&) = default;

    engine::Observable<engine::Unit> OnDecidedAsObservable() const { return _onDecided.AsObservable(); }

    void OnType1Selected(bool animate);
    void OnType2Selected(bool animate);
    // 1 to 8 characters of name and a looks chosen.
    bool Validate() const;

    // Whether a change of the field may stand: no line break ("\n" or "\r") and at most 8 UTF-16
    // code units, as the field counts them.
    static bool IsAcceptableName(std::string_view text);
    // A stored name the check would refuse (a save from elsewhere), made editable: line breaks
    // dropped, cut to 8 code units at a whole character.
    static std::string FitName(std::string_view text);

    Common::PlayerLooksType selectedType() const { return _selectedType; }
    const std::string& currentName() const { return _currentName; }

    // Template fields.
    void SetParts(UI::CustomButton* type1Button, UI::CustomButton* type2Button, engine::Transform* type1Node,
                  engine::Transform* type2Node, UI::CustomButton* decideButton, engine::InputField* inputField,
                  UI::PointerDownTrigger* inputPress);
    UI::CustomButton* type1Button() const { return _type1Button.get(); }
    UI::CustomButton* type2Button() const { return _type2Button.get(); }
    engine::Transform* type1Node() const { return _type1Node.get(); }
    engine::Transform* type2Node() const { return _type2Node.get(); }
    UI::CustomButton* decideButton() const { return _decideButton.get(); }
    engine::InputField* inputField() const { return _inputField.get(); }

protected:
    void Awake() override;

private:
    void Select(Common::PlayerLooksType type, bool animate);
    void OnTextChanged(const std::string& text);
    void RefreshDecide();
    static engine::Task<> ProcessDecide(engine::Ref<PlayerSelectWindow> self, engine::CancellationToken token);

    engine::Ref<UI::CustomButton> _type1Button;
    engine::Ref<UI::CustomButton> _type2Button;
    engine::Ref<engine::Transform> _type1Node;
    engine::Ref<engine::Transform> _type2Node;
    engine::Ref<UI::CustomButton> _decideButton;
    engine::Ref<engine::InputField> _inputField;
    engine::Ref<UI::PointerDownTrigger> _inputPress;
    Common::PlayerLooksType _selectedType{};
    std::string _currentName;
    engine::Subject<engine::Unit> _onDecided;
};

} // namespace Korvane::Scripts::Scenes::PlayerSelect
