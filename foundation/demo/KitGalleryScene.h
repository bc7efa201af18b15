#pragma once

namespace Korvane::Scripts::Demo {

// "KitGallery": the UI kit on one screen, for looking at it and for the screenshot check. Behind
// the dim, a row of buttons (one disabled) and a customer stand-in with its balloon; in front, a
// two-button dialog and a short notice above it. Texts follow the language setting. The dim is a
// warm dark brown at 60 %, so the screen's background reads darker wherever the panel does not
// cover it.
class KitGalleryScene {
public:
    KitGalleryScene() = delete;

    static constexpr const char* Name = "KitGallery";
    // Registers the scene and the kit's templates.
    static void Register();
};

} // namespace Korvane::Scripts::Demo
