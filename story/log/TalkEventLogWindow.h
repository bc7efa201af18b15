#pragma once

#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"
#include "story/log/TalkEventLogList.h"
#include "story/player/TalkEventLog.h"

namespace Korvane::Vellicor {

// The messages of a play listed in a window; the close button or a tap beside the window closes it.
class TalkEventLogWindow : public CustomMonoBehaviour {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/TalkEventLogWindow.prefab";

    TalkEventLogWindow() = default;
    TalkEventLogWindow(const TalkEventLogWindow& other)
        : CustomMonoBehaviour(other), _windowController(other._windowController), _list(other._list),
          _closeButton(other._closeButton) {}

    // Opens a window listing a copy of the log's messages. Throws engine::AssetError without the
    // template.
    static TalkEventLogWindow* Open(engine::Transform* parent, const TalkEventLog& log);
    static std::unique_ptr<engine::GameObject> BuildTemplate();

    void Close();
    TalkEventLogList* list() const { return _list.get(); }
    Scripts::UI::CustomButton* closeButton() const { return _closeButton.get(); }
    Scripts::UI::WindowController* windowController() const { return _windowController.get(); }

    void SetParts(Scripts::UI::WindowController* controller, TalkEventLogList* list, Scripts::UI::CustomButton* close) {
        _windowController = controller;
        _list = list;
        _closeButton = close;
    }

protected:
    void Awake() override;

private:
    engine::Ref<Scripts::UI::WindowController> _windowController;
    engine::Ref<TalkEventLogList> _list;
    engine::Ref<Scripts::UI::CustomButton> _closeButton;
};

} // namespace Korvane::Vellicor
