/*
 * Turns presses on the button into guard messages and keeps its look in step. Awake leaves it
 * disabled; an attack-start message enables it, and any state other than Battle disables and greys
 * it again. Press and release share one tween handle, so a new touch ends the scaling of the last.
 */
#include "collecting/battle/GuardButton.h"

#include "collecting/messages/AttackStartMessage.h"
#include "collecting/messages/GuardPressMessage.h"
#include "collecting/messages/GuardReleaseMessage.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/MessageSystem.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using Main::MessageSystem;
namespace Msg = Collecting::Messages;
using State = BattleProcessor::ProcessState;

namespace {
constexpr engine::Color Grey{0.55f, 0.55f, 0.55f, 1};
constexpr engine::Color White{1, 1, 1, 1};
} // namespace

int GuardButton::Glow() {
    // Looked up once, on the first call, then reused.
    static const int id = engine::Material::PropertyToID("_Glow");
    return id;
}

void GuardButton::SetParts(BattleProcessor* processor, UI::CustomButton* button, engine::Label* label, engine::Image* image) {
    _battleProcessor = processor;
    _button = button;
    _label = label;
    _buttonImage = image;
}

void GuardButton::SetGlow(float value) {
    if (_material) _material->SetFloat(Glow(), value);
}

float GuardButton::GlowValue() const { return _material ? _material->GetFloat(Glow()) : 0.0f; }

void GuardButton::Awake() {
    if (_buttonImage) {
        // The glow is written to this copy, so without an image SetGlow does nothing and GlowValue
        // reads 0.
        _material = std::make_shared<engine::Material>(*_buttonImage->material());
        _buttonImage->SetMaterial(_material);
    }
    if (_button) _button->SetEnabled(false);
    SetGlow(0);
    if (_battleProcessor) {
        _battleProcessor->State()
            .Subscribe([this](State state) {
                // Entering Battle doesn't enable the button; that waits for the attack-start
                // message below.
                if (state == State::Battle) return;
                if (_button) _button->SetEnabled(false);
                SetGlow(0);
                if (_label) _label->SetColor(Grey);
            })
            .AddTo(this);
    }
    MessageSystem::Receive<Msg::AttackStartMessage>()
        .Subscribe([this](const auto&) {
            if (!_button || _button->IsEnabled()) return;
            _button->SetEnabled(true);
            if (_label) _label->SetColor(White);
        })
        .AddTo(this);
    if (_button) {
        _button->OnPointerDownAsObservable().Subscribe([this](engine::Unit) { OnPress(); }).AddTo(this);
        _button->OnPointerUpAsObservable().Subscribe([this](engine::Unit) { OnRelease(); }).AddTo(this);
    }
}

void GuardButton::OnPress() {
    MessageSystem::Publish(Msg::GuardPressMessage::Create());
    // Completes a running scale-up, so the new one starts from its end value instead of halfway.
    _tween.Kill(true);
    _tween = engine::DOScale(transform(), 1.05f, 0.1f).SetEase(engine::Ease::OutBack).SetLink(gameObject());
    SetGlow(0.3f);
}

void GuardButton::OnRelease() {
    MessageSystem::Publish(Msg::GuardReleaseMessage::Create());
    // Stopped without completing; after a release within the 0.1 s scale-up, the tween would
    // otherwise overwrite the reset to 1.
    _tween.Kill();
    transform()->SetLocalScale({1, 1, 1});
    SetGlow(0);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
