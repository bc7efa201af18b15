#pragma once

#include "engine/core/Object.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Main {

// The one full-screen cover of the main scene. Its image is hidden and transparent until the
// first FadeIn, and hidden again after each FadeOut. The fades are linked to the fade object and
// end early, with OperationCanceledException, when the caller's token fires.
class FadeScreen : public CustomMonoBehaviour {
public:
    // Covers: shows the image, sets its alpha to 0 and fades it to 1 linearly. Throws
    // std::logic_error when no fade screen is loaded.
    static engine::Task<> FadeIn(float duration, engine::CancellationToken cancellation = {});
    // Uncovers: fades the alpha from where it is to 0 linearly, then hides the image (after the
    // full duration, also when it was transparent already).
    static engine::Task<> FadeOut(float duration, engine::CancellationToken cancellation = {});
    // The image's colour, alpha included. Does nothing when no fade screen is loaded.
    static void SetColor(float r, float g, float b, float a);

    // The loaded fade screen, or null.
    static FadeScreen* Instance();

    engine::Image* fadeImage() const { return _fadeImage.get(); }
    void SetFadeImage(engine::Image* image) { _fadeImage = image; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> _fadeImage;
};

} // namespace Korvane::Scripts::Scenes::Main
