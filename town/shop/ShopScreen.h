#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/master/ShopData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/CustomMonoBehaviour.h"
#include "town/shop/ShopMenuSelectWindow.h"

namespace Korvane::Scripts::Scenes::Town {

// The screen of one open shop over the town. It plays the shop's first talk event once, and a
// friendship event whenever the shop's making window closes and the friendship may rise.
class ShopScreen : public CustomMonoBehaviour {
public:
    static constexpr std::string_view AssetPath = "Prefabs/ShopScreen.prefab";
    static constexpr float EventFadeDuration = 0.1f;

    ShopScreen() = default;
    ShopScreen(const ShopScreen& other)
        : CustomMonoBehaviour(other),
          _shopMenuSelectWindow(other._shopMenuSelectWindow),
          _background(other._background),
          _arrowsNode(other._arrowsNode),
          _nextButton(other._nextButton),
          _prevButton(other._prevButton),
          _hideWhenEventPlaying(other._hideWhenEventPlaying) {}

    // A new screen under `parent`, on its own canvas shown by the main camera.
    static ShopScreen* Create(engine::Transform* parent);

    void Show(const MasterData::ShopData& shopData);
    void Hide();
    // The next or previous open shop, without leaving the screen.
    void ShowNext();
    void ShowPrevious();

    // The shop shown (null before Show), current value first.
    engine::Observable<const MasterData::ShopData*> ShopDataObservable() const { return _shopDataProperty.AsObservable(); }
    engine::Observable<engine::Unit> OnHide() const { return _onHide.AsObservable(); }

    // What the shop's making window reports when it has closed.
    void OnMakingWindowClosed();

    // Template wiring: the menu window, and the parts hidden while a talk event plays.
    void SetMenuWindow(ShopMenuSelectWindow* menu) { _shopMenuSelectWindow = menu; }
    void SetParts(engine::Image* background, engine::GameObject* arrowsNode, UI::CustomButton* nextButton,
                  UI::CustomButton* prevButton);
    ShopMenuSelectWindow* menuWindow() const { return _shopMenuSelectWindow.get(); }
    engine::GameObject* arrowsNode() const { return _arrowsNode.get(); }
    UI::CustomButton* nextButton() const { return _nextButton.get(); }
    UI::CustomButton* prevButton() const { return _prevButton.get(); }
    engine::Image* background() const { return _background.get(); }
    const MasterData::ShopData* shopData() const { return _shopDataProperty.Value(); }
    void SetHideWhenEventPlaying(std::vector<engine::GameObject*> objects);

    // The friendship event id of the level that a shop would reach next: "shop_{id}_{level + 1}".
    static std::string FriendshipEventId(int shopId, int nextLevel);

    static engine::Task<> FirstEventCheck(engine::Ref<ShopScreen> self, int shopId);
    static engine::Task<> FriendshipEventCheck(engine::Ref<ShopScreen> self, int shopId);
    // Both checks in turn; nothing calls it.
    static engine::Task<> EventCheck(engine::Ref<ShopScreen> self, int shopId);

protected:
    void Awake() override;

private:
    static engine::Task<> PlayEvent(engine::Ref<ShopScreen> self, std::string eventId);
    void RestoreHidden(bool fade);

    void Step(const MasterData::ShopData& shopData);

    engine::Ref<ShopMenuSelectWindow> _shopMenuSelectWindow;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::GameObject> _arrowsNode;
    engine::Ref<UI::CustomButton> _nextButton;
    engine::Ref<UI::CustomButton> _prevButton;
    std::vector<engine::Ref<engine::GameObject>> _hideWhenEventPlaying;
    engine::ReactiveProperty<const MasterData::ShopData*> _shopDataProperty{nullptr};
    engine::Subject<engine::Unit> _onHide;
    bool _hidden = false;
};

} // namespace Korvane::Scripts::Scenes::Town
