#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/task/Task.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"

namespace Korvane::Vellicor {

// The word entry of talk events: a question, a one-line field with a length limit, a caption
// stating the limit and a decide button.
class TextInputWindow : public CustomMonoBehaviour {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/TextInputWindow.prefab";

    TextInputWindow() = default;
    TextInputWindow(const TextInputWindow& other)
        : CustomMonoBehaviour(other), _windowController(other._windowController), _titleLabel(other._titleLabel),
          _captionLabel(other._captionLabel), _inputField(other._inputField), _decideButton(other._decideButton), _decideLabel(other._decideLabel) {}

    // Throws engine::AssetError without the template.
    static TextInputWindow* Create(engine::Transform* parent);
    void Setup(const std::string& title, int maxLength, std::function<void(const std::string&)> onDecided);
    // Ends once the player has decided and the window has closed; a window destroyed first ends
    // it with OperationCanceledException.
    engine::Task<> Open();

    // A text holding "\n" or longer than the limit (UTF-16 units) is refused whole.
    void OnTextChanged(const std::string& text);
    void Decide();
    const std::string& CurrentText() const { return _currentText; }
    engine::InputField* inputField() const { return _inputField.get(); }
    Scripts::UI::CustomButton* decideButton() const { return _decideButton.get(); }
    engine::Label* captionLabel() const { return _captionLabel.get(); }

    void SetParts(Scripts::UI::WindowController* controller, engine::Label* title, engine::Label* caption,
                  engine::InputField* field, Scripts::UI::CustomButton* decide, engine::Label* decideLabel) {
        _decideLabel = decideLabel;
        _windowController = controller;
        _titleLabel = title;
        _captionLabel = caption;
        _inputField = field;
        _decideButton = decide;
    }

protected:
    void Awake() override;

private:
    engine::Ref<Scripts::UI::WindowController> _windowController;
    engine::Ref<engine::Label> _titleLabel;
    engine::Ref<engine::Label> _captionLabel;
    engine::Ref<engine::InputField> _inputField;
    engine::Ref<Scripts::UI::CustomButton> _decideButton;
    engine::Ref<engine::Label> _decideLabel;
    int _maxLength = 7;
    std::string _currentText;
    bool _decided = false;
    std::function<void(const std::string&)> _onDecided;
};

} // namespace Korvane::Vellicor
