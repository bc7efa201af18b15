#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::UI {

// The open and close of every window: the sound, the dim that fades in behind, the body that
// fades in while sliding up into place, and the close that drops the body and destroys the
// window. Windows call Open and Close; they never animate themselves. A closed window is gone:
// windows are never reused.
class WindowController final : public CustomMonoBehaviour {
public:
    static constexpr float OpenDuration = 0.1f;
    // The close slide is instant.
    static constexpr float CloseDuration = 0;
    static constexpr float BackgroundFadeDuration = 0.1f;
    static constexpr float OpenOffset = 100;
    static constexpr float CloseOffset = 200;
    static constexpr float OpenSeVolume = 0.7f;
    static constexpr float CloseSeVolume = 0.4f;

    WindowController() = default;
    // A copy takes the template fields; it starts closed with fresh streams.
    WindowController(const WindowController& other);

    // True from the end of the open animation until a close begins.
    bool IsOpened() const { return _isOpened; }

    engine::Observable<engine::Unit> OnWillOpenAsObservable() const { return _onWillOpen.AsObservable(); }
    engine::Observable<engine::Unit> OnDidOpenAsObservable() const { return _onDidOpen.AsObservable(); }
    engine::Observable<engine::Unit> OnWillCloseAsObservable() const { return _onWillClose.AsObservable(); }
    engine::Observable<engine::Unit> OnDidCloseAsObservable() const { return _onDidClose.AsObservable(); }
    // A pointer-down on the dim; closing on it is the window's own choice.
    engine::Observable<engine::Unit> OnBackgroundClickAsObservable() const { return _onBackgroundClick.AsObservable(); }

    // A cancelled token cuts the animation short and the steps after it still run. When the window
    // is destroyed meanwhile, the wait ends with OperationCanceledException and no event follows.
    engine::Task<> OpenAsync(engine::CancellationToken token = {});
    // Nothing (no sound, no event) unless the window is open.
    engine::Task<> CloseAsync(engine::CancellationToken token = {});
    // The same, not awaited, tied to the window's lifetime.
    void Open();
    void Close();

    void FadeInBackground();
    void FadeOutBackground();

    // Template fields.
    engine::Image* backgroundImage() const { return _backgroundImage.get(); }
    void SetBackgroundImage(engine::Image* image) { _backgroundImage = image; }
    engine::GameObject* window() const { return _window.get(); }
    void SetWindow(engine::GameObject* body) { _window = body; }
    void SetPlayOpenSe(bool on) { _playOpenSe = on; }
    void SetPlayCloseSe(bool on) { _playCloseSe = on; }

protected:
    void Awake() override;

private:
    static engine::Task<> OpenRoutine(engine::Ref<WindowController> self, engine::CancellationToken token);
    static engine::Task<> CloseRoutine(engine::Ref<WindowController> self, engine::CancellationToken token);
    // Also while its object's destruction is under way: the tweens die first and wake the awaits.
    static bool Gone(const engine::Ref<WindowController>& self) {
        return !self || !self->IsAlive() || !self->gameObject()->IsAlive();
    }

    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::GameObject> _window;
    bool _playOpenSe = true;
    bool _playCloseSe = true;

    engine::Vector3 _windowDefaultPosition{};
    engine::Color _defaultBackgroundColor{};
    engine::Ref<engine::CanvasGroup> _windowCanvasGroup;
    bool _isOpened = false;

    engine::Subject<engine::Unit> _onWillOpen;
    engine::Subject<engine::Unit> _onDidOpen;
    engine::Subject<engine::Unit> _onWillClose;
    engine::Subject<engine::Unit> _onDidClose;
    engine::Subject<engine::Unit> _onBackgroundClick;
};

} // namespace Korvane::Scripts::UI
