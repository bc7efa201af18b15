/*
 * Fades one full-screen image in and out through static calls that reach the fade screen of the
 * current engine. Awake stores the component in an engine service slot and the calls read it from
 * there, so a fade needs Awake to have run and the image to be set. FadeIn leaves the image
 * active; FadeOut switches it off at its end.
 */
#include "foundation/FadeScreen.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/FadeTweens.h"
#include "foundation/GraphicExtensions.h"

namespace Korvane::Scripts::Scenes::Main {

namespace {

struct FadeScreenSlot : engine::EngineService {
    engine::Ref<FadeScreen> instance;
};

engine::Ref<FadeScreen>& Slot() { return engine::Engine::Current().Service<FadeScreenSlot>().instance; }

engine::Image* RequireImage() {
    FadeScreen* screen = FadeScreen::Instance();
    engine::Image* image = screen ? screen->fadeImage() : nullptr;
    if (!image) throw std::logic_error("no fade screen is loaded");
    return image;
}

} // namespace

void FadeScreen::Awake() { Slot() = this; }

FadeScreen* FadeScreen::Instance() { return Slot().get(); }

engine::Task<> FadeScreen::FadeIn(float duration, engine::CancellationToken cancellation) {
    engine::Image* image = RequireImage();
    image->gameObject()->SetActive(true);
    // Only the alpha is reset, so a colour given to SetColor beforehand stays.
    GraphicExtensions::SetAlpha(image, 0);
    engine::TweenHandle tween =
        engine::DOFade(image, 1, duration).SetEase(engine::Ease::Linear).SetLink(Instance()->gameObject());
    co_await engine::AwaitTween(tween, cancellation);
}

engine::Task<> FadeScreen::FadeOut(float duration, engine::CancellationToken cancellation) {
    engine::Ref<engine::Image> image = RequireImage();
    engine::TweenHandle tween =
        engine::DOFade(image.get(), 0, duration).SetEase(engine::Ease::Linear).SetLink(Instance()->gameObject());
    co_await engine::AwaitTween(tween, cancellation);
    // Tested again because the image may be gone after the wait. A cancelled wait throws and skips
    // this line, which leaves the image active.
    if (image) image->gameObject()->SetActive(false);
}

void FadeScreen::SetColor(float r, float g, float b, float a) {
    FadeScreen* screen = Instance();
    if (screen && screen->fadeImage()) GraphicExtensions::SetColor(screen->fadeImage(), r, g, b, a);
}

} // namespace Korvane::Scripts::Scenes::Main
