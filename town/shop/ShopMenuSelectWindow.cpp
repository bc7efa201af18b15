/*
 * Drives the menu of one shop: it shows the shop's icon, name, recipe count and making state, and
 * opens the windows for making and recipes. Setup stores the shown shop in _shopData, which the
 * button handlers and message handlers work from; until then they do nothing with the save. What
 * is displayed is not cached but reread from Save on every refresh, so handlers for starting,
 * completing or cancelling a job simply refresh. Closing is only reported through observables; the
 * owner decides what happens to the screen.
 */
#include "town/shop/ShopMenuSelectWindow.h"

#include <stdexcept>
#include <string>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "foundation/MessageSystem.h"
#include "town/TownSaveUtility.h"
#include "town/making/MakingCancelMessage.h"
#include "town/making/MakingCompleteMessage.h"
#include "town/making/MakingStartMessage.h"
#include "foundation/SpriteManager.h"
#include "town/making/MakingItemSelectWindow.h"
#include "town/making/MakingWindow.h"
#include "town/recipes/RecipeListWindow.h"
#include "town/shop/FriendshipUpdateMessage.h"

namespace Korvane::Scripts::Scenes::Town {

namespace {

using Main::MessageSystem;
using SaveData::Save;
using _03_Town::TownSaveUtility;

// Compares by the item produced, not by recipe id, because a saved job stores only its item. A
// shop without recipes gives false.
bool MakesForShop(int shopId, int itemId) {
    for (const auto* recipe : MasterData::MD::Recipe().GetDataByShopId(shopId)) {
        if (recipe->ItemId() == itemId) return true;
    }
    return false;
}

} // namespace

// Sets these four parts and leaves the others as they are; the overload taking Parts ends here
// too. Awake subscribes to the buttons it finds at that moment, so a button set afterwards would
// show but not react.
void ShopMenuSelectWindow::SetParts(UI::CustomButton* makingButton, UI::CustomButton* helpButton,
                                    engine::Label* recipeCountLabel, engine::GameObject* recipeNew) {
    _makingButton = makingButton;
    _helpButton = helpButton;
    _recipeCountLabel = recipeCountLabel;
    _recipeNew = recipeNew;
}

void ShopMenuSelectWindow::SetParts(const Parts& parts) {
    _shopIcon = parts.shopIcon;
    _nameLabel = parts.nameLabel;
    _makingTimeDisplayer = parts.makingTimeDisplayer;
    _closeButton = parts.closeButton;
    _recipeButton = parts.recipeButton;
    SetParts(parts.makingButton, parts.helpButton, parts.recipeCountLabel, parts.recipeNew);
}

// Every part is optional: a missing one just loses its handler. The handlers hold a Ref and test
// it before use, since a click or message can come in once the window is gone, and AddTo ties each
// subscription to this window.
void ShopMenuSelectWindow::Awake() {
    _windowController = GetComponent<UI::WindowController>();
    engine::Ref<ShopMenuSelectWindow> self(this);
    auto close = [self](engine::Unit) {
        if (self) self->_onCloseButtonClicked.OnNext(engine::Unit{});
    };
    if (_closeButton) _closeButton->OnClickAsObservable().Subscribe(close).AddTo(this);
    if (_windowController) _windowController->OnBackgroundClickAsObservable().Subscribe(close).AddTo(this);
    if (_makingButton) {
        _makingButton->OnClickAsObservable().Subscribe([self](engine::Unit) {
            if (self) self->OpenItemSelectWindow();
        }).AddTo(this);
    }
    if (_recipeButton) {
        _recipeButton->OnClickAsObservable().Subscribe([self](engine::Unit) {
            if (self) self->OpenRecipeListWindow();
        }).AddTo(this);
    }
    if (_helpButton) {
        _helpButton->OnClickAsObservable().Subscribe([self](engine::Unit) {
            if (self) self->OpenMakingWindow();
        }).AddTo(this);
    }
    MessageSystem::Receive<Store::MakingStartMessage>().Subscribe([self](const Store::MakingStartMessage& m) {
        // The message is broadcast, so a start in another shop, or one arriving before Setup, is
        // ignored here.
        if (!self || !self->_shopData || m.RecipeData->ShopId() != self->_shopData->Id()) return;
        // Has to be read before OnStartMaking: afterwards a job just started could not be told
        // from one that was already running.
        const bool busy = Save::ShopMaking().IsMaking(self->_shopData->Id());
        // Refused and reported when the shop is already making; then nothing more opens.
        TownSaveUtility::OnStartMaking(*m.RecipeData, m.Amount);
        if (busy) return;
        self->UpdateButtons();
        self->OpenMakingWindow();
    }).AddTo(this);
    // Not filtered by shop: UpdateButtons rereads the save for the shop shown, so news about
    // another shop leaves the buttons unchanged.
    MessageSystem::Receive<Store::MakingCompleteMessage>().Subscribe([self](const Store::MakingCompleteMessage&) {
        if (self) self->UpdateButtons();
    }).AddTo(this);
    MessageSystem::Receive<Store::MakingCancelMessage>().Subscribe([self](const Store::MakingCancelMessage&) {
        if (self) self->UpdateButtons();
    }).AddTo(this);
    // The count and the new mark depend on which recipes are visible, so they are worked out again
    // after a friendship change. The sender stores the new level before it publishes.
    MessageSystem::Receive<Store::FriendshipUpdateMessage>().Subscribe([self](const Store::FriendshipUpdateMessage&) {
        if (self) self->RedrawRecipeDisplay();
    }).AddTo(this);
}

// For the first showing; stepping to another shop while the window is already open goes through
// Setup alone.
void ShopMenuSelectWindow::Open(const MasterData::ShopData& shopData) {
    Setup(shopData);
    if (_windowController) _windowController->Open();
}

// Keeps a pointer to shopData, not a copy, so the object must outlive its use here. The pointer is
// set first because the refresh methods below return early without it.
void ShopMenuSelectWindow::Setup(const MasterData::ShopData& shopData) {
    _shopData = &shopData;
    const int shopId = shopData.Id();
    if (_shopIcon) _shopIcon->SetSprite(Utility::SpriteManager::GetAtlasSprite("icon_town_shop_" + std::to_string(shopId)));
    if (_nameLabel) _nameLabel->SetText(shopData.Name().Get());
    if (_makingTimeDisplayer) _makingTimeDisplayer->Setup(shopId);
    auto& making = Save::ShopMaking();
    // A job of no units would take stock and make count away when delivered.
    if (making.IsMaking(shopId) &&
        (!MakesForShop(shopId, making.GetMakingItem(shopId)) || making.GetAmount(shopId) < 1)) {
        // Reported rather than thrown, so the rest of Setup still runs and the shop stays usable.
        engine::ReportError(std::make_exception_ptr(std::runtime_error(engine::Format(
                                "shop {0} was making {1} of item {2}, which none of its recipes makes that way: "
                                "the job is cleared",
                                shopId, making.GetAmount(shopId), making.GetMakingItem(shopId)))),
                            "ShopMenuSelectWindow.Setup");
        // Clearing comes before the button refresh and the completion test, so both see the save
        // without the rejected job.
        making.Reset(shopId);
    }
    UpdateButtons();
    RedrawRecipeDisplay();
    // OpenMakingWindow checks IsMaking again, so this relies on a finished job still counting as
    // being made until it is collected or reset.
    if (making.IsCompleted(shopId)) OpenMakingWindow();
}

// The two buttons share one place in the layout, so exactly one of them is active: making when
// idle, help during a job.
void ShopMenuSelectWindow::UpdateButtons() {
    if (!_shopData) return;
    const bool makingNow = Save::ShopMaking().IsMaking(_shopData->Id());
    if (_makingButton) _makingButton->gameObject()->SetActive(!makingNow);
    if (_helpButton) _helpButton->gameObject()->SetActive(makingNow);
}

// One pass over the shop's recipes yields both the count and the mark. A shop with five recipes,
// all visible and two of them bought, shows 2/5.
void ShopMenuSelectWindow::RedrawRecipeDisplay() {
    if (!_shopData) return;
    int bought = 0;
    int listed = 0;
    bool anyNew = false;
    const auto& recipes = Save::Recipes();
    for (const auto* recipe : MasterData::MD::Recipe().GetDataByShopId(_shopData->Id())) {
        const bool purchased = recipes.IsPurchased(recipe->Id());
        if (purchased) ++bought;
        if (!TownSaveUtility::IsRecipeVisible(*recipe)) continue;
        ++listed;
        // Buying a recipe takes it out of the mark even if the save still has it flagged as new;
        // hidden recipes never get this far.
        if (!purchased && recipes.IsNew(recipe->Id())) anyNew = true;
    }
    if (_recipeNew) _recipeNew->SetActive(anyNew);
    if (_recipeCountLabel) _recipeCountLabel->SetText(engine::Format("{0}/{1}", bought, listed));
}

// Stops early at a parent without a parent, so it never returns null. In the screen's template the
// climb goes from the window to MenuArea, MenuLayer and then ShopScreen. Windows placed there lie
// outside MenuLayer, which is switched off during talk events.
engine::Transform* ShopMenuSelectWindow::WindowParent() {
    engine::Transform* t = transform();
    for (int i = 0; i < 3 && t->parent(); ++i) t = t->parent();
    return t;
}

// The save is checked again although the button is hidden during a job, so a late click cannot
// offer a second one.
void ShopMenuSelectWindow::OpenItemSelectWindow() {
    if (!_shopData || Save::ShopMaking().IsMaking(_shopData->Id())) return;
    Store::MakingItemSelectWindow::Create(WindowParent())->Open(*_shopData);
}

void ShopMenuSelectWindow::OpenRecipeListWindow() {
    if (!_shopData) return;
    // The close handler is attached before Open, so no closing can be missed; the redraw then
    // picks up whatever the save holds after the list was used.
    auto* window = Store::RecipeListWindow::Create(WindowParent());
    engine::Ref<ShopMenuSelectWindow> self(this);
    // Also ended with this window: a list that goes unclosed would keep its operator alive.
    window->OnWillCloseAsObservable().Take(1).Subscribe([self](engine::Unit) {
        if (self) self->RedrawRecipeDisplay();
    }).AddTo(this);
    window->Open(*_shopData);
}

// Does nothing without a job, which lets callers try it without checking first.
void ShopMenuSelectWindow::OpenMakingWindow() {
    if (!_shopData || !Save::ShopMaking().IsMaking(_shopData->Id())) return;
    auto* window = Store::MakingWindow::Create(WindowParent());
    engine::Ref<ShopMenuSelectWindow> self(this);
    // Waits for the window to have closed, not for the start of closing: ShopScreen answers this
    // signal with the friendship check, which may play an event.
    window->OnDidCloseAsObservable().Subscribe([self](engine::Unit) {
        if (self) self->_onMakingWindowClosed.OnNext(engine::Unit{});
    });
    window->Open(*_shopData);
}

} // namespace Korvane::Scripts::Scenes::Town
