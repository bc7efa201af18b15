/*
 * Keeps a group of tabs exclusive through messages, so no tab needs to know the others. A press
 * selects the tab and publishes its category; each tab listens and deselects itself when the
 * category is not its own.
 */
#include "foundation/ui/InteriorTab.h"

#include "data/master/types/InteriorCategoryExtensions.h"
#include "foundation/MessageSystem.h"
#include "foundation/SpriteManager.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "store/interiors/InteriorTabSelectedMessage.h"

namespace Korvane::Scripts::UI {

using Scenes::Main::MessageSystem;
using Scenes::Store::InteriorTabSelectedMessage;

void InteriorTab::Awake() {
    if (_label) _label->SetText(MasterData::Types::InteriorCategoryExtensions::ToLocalizedString(_category));
    engine::Ref<InteriorTab> self = this;
    if (_button) {
        // Bound to the press, not the click: Select disables the button at once, and a disabled
        // button ignores the click that would follow.
        _button->OnPointerDownAsObservable()
            .Subscribe([self](engine::Unit) {
                if (!self) return;
                if (auto* audio = Scenes::Common::Audio::MarquetAudioManager::Instance())
                    audio->PlaySe(Scenes::Common::Audio::Se::Tab, 0.4f, 1);
                self->Select();
            })
            .AddTo(this);
    }
    MessageSystem::Receive<InteriorTabSelectedMessage>()
        .Subscribe([self](const InteriorTabSelectedMessage& m) {
            // The selected tab listens to the same message, and this comparison keeps it from
            // undoing its own selection.
            if (self && m.InteriorCategory != self->_category) self->Deselect();
        })
        .AddTo(this);
}

void InteriorTab::Select() {
    // A selected tab stays disabled until another is chosen, so it cannot be pressed twice in a
    // row.
    if (_button) _button->Disable();
    if (_label) _label->SetColor(_disabledTextColor);
    if (_buttonImage) _buttonImage->SetSprite(Utility::SpriteManager::GetAtlasSprite(SelectedSprite));
    MessageSystem::Publish(InteriorTabSelectedMessage{_category});
}

// Publishes nothing, so one selection does not set off a chain of messages.
void InteriorTab::Deselect() {
    if (_button) _button->Enable();
    if (_label) _label->SetColor(_normalTextColor);
    if (_buttonImage) _buttonImage->SetSprite(Utility::SpriteManager::GetAtlasSprite(NormalSprite));
}

} // namespace Korvane::Scripts::UI
