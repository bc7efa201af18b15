/*
 * Runs the window that turns a decided recipe and an amount into a making job. Awake wires the
 * buttons and the counter, Open supplies the recipe, and a change of the amount redraws the costs.
 * The start button publishes the job as a message and closes the window; the close button and the
 * background only close it. The parts have to be set before Awake, since it subscribes just to
 * those it finds.
 */
#include "town/making/MakingDetailWindow.h"

#include "data/master/MD.h"
#include "foundation/AddressableManager.h"
#include "foundation/MessageSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "town/making/MakingStartMessage.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

void PlaySe(Common::Audio::Se se, float volume) {
    if (auto* audio = Common::Audio::MarquetAudioManager::Instance()) audio->PlaySe(se, volume, 1);
}

} // namespace

// The new window has no recipe yet; the caller has to follow with Open.
MakingDetailWindow* MakingDetailWindow::Create(engine::Transform* parent) {
    const auto* prefab = Utility::AddressableManager::LoadPrefab<MakingDetailWindow>(AssetPath);
    return engine::Instantiate(*prefab, parent, false);
}

void MakingDetailWindow::SetParts(const Parts& parts) {
    _closeButton = parts.closeButton;
    _startButton = parts.startButton;
    _makingInformationDisplayer = parts.makingInformationDisplayer;
    _itemInformationDisplayer = parts.itemInformationDisplayer;
    _makingAmountCounter = parts.makingAmountCounter;
}

void MakingDetailWindow::Awake() {
    _windowController = GetComponent<UI::WindowController>();
    engine::Ref<MakingDetailWindow> self(this);
    // The cancel sound belongs here and not in Close, because StartMaking closes too, with its own
    // sound.
    auto cancel = [self](engine::Unit) {
        if (!self) return;
        PlaySe(Common::Audio::Se::Cancel, 0.4f);
        self->Close();
    };
    if (_closeButton) _closeButton->OnClickAsObservable().Subscribe(cancel).AddTo(this);
    if (_windowController) _windowController->OnBackgroundClickAsObservable().Subscribe(cancel).AddTo(this);
    if (_startButton) {
        _startButton->OnClickAsObservable().Subscribe([self](engine::Unit) {
            if (self) self->StartMaking();
        }).AddTo(this);
    }
    if (_makingAmountCounter) {
        _makingAmountCounter->OnAmountChanged().Subscribe([self](int) {
            // The counter sends its current amount on subscription, before Open has set a recipe,
            // and Redraw would dereference null.
            if (self && self->_recipeData) self->Redraw();
        }).AddTo(this);
    }
}

void MakingDetailWindow::Open(const MasterData::RecipeData& recipeData) {
    // Kept as a pointer and set before Redraw, which reads it unchecked.
    _recipeData = &recipeData;
    if (_makingAmountCounter) _makingAmountCounter->SetUp(recipeData);
    Redraw();
    if (_windowController) _windowController->Open();
}

void MakingDetailWindow::Close() {
    if (_windowController) _windowController->Close();
}

void MakingDetailWindow::Redraw() {
    const int amount = _makingAmountCounter ? _makingAmountCounter->Amount() : 1;
    if (_itemInformationDisplayer) _itemInformationDisplayer->Display(MasterData::MD::Item().GetData(_recipeData->ItemId()));
    if (_makingInformationDisplayer) _makingInformationDisplayer->Display(*_recipeData, amount);
    if (_startButton) _startButton->SetEnabled(amount > 0);
}

void MakingDetailWindow::StartMaking() {
    // Once: a second tap while the window closes must not start a second job.
    if (_started || !_recipeData) return;
    // Set before publishing, so that a receiver leading back here finds the job already started.
    // Nothing resets it: a window object starts one job at most.
    _started = true;
    PlaySe(Common::Audio::Se::Ok, 0.7f);
    Main::MessageSystem::Publish(MakingStartMessage(*_recipeData, _makingAmountCounter ? _makingAmountCounter->Amount() : 1));
    Close();
}

} // namespace Korvane::Scripts::Scenes::Store
