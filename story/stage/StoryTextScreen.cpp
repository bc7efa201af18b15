/*
 * Plays a story as a series of pages, each with pictures and text that types itself out, and ends
 * in a fade to black. PlayAsync starts a coroutine that shows a page and waits; Update advances
 * the typing, and taps or the skip button only set flags that the coroutine's wait condition
 * reads. The state runs from Ready through Typing and WaitToClick for each page, then Finishing
 * and back to Ready, and it decides which input counts. BuildTemplate assembles the object tree
 * that Create's instances are modelled on.
 */
#include "story/stage/StoryTextScreen.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AddressableManager.h"
#include "foundation/SpriteManager.h"
#include "foundation/StringExtensions.h"
#include "foundation/ui/PointerDownTrigger.h"
#include "foundation/ui/TemplateLayout.h"

namespace Korvane::Scripts::Scenes::Common::Event {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace UI::TemplateLayout;

constexpr Color Night{0.08f, 0.06f, 0.11f, 1};
constexpr Color Ink{0.17f, 0.13f, 0.21f, 1};
constexpr Color Black{0, 0, 0, 1};

constexpr Vector2 PictureSize{360, 540};
constexpr float PictureY = 170;
// The plate behind the text is built 40 larger in both directions, 680 by 370, and placed at the
// same height, so the two move together when TextY changes.
constexpr Vector2 TextSize{640, 330};
constexpr float TextY = -400;
constexpr float TextFontSize = 32;
constexpr Vector2 ArrowPosition{290, -530};
constexpr Vector2 SkipSize{170, 72};
constexpr Vector2 SkipPosition{255, 580};

} // namespace

// Carries over only the parts. The play state, the pictures on show and the flags begin afresh in
// the copy, and Awake makes its own subscriptions.
StoryTextScreen::StoryTextScreen(const StoryTextScreen& other)
    : CustomMonoBehaviour(other), _textLabel(other._textLabel), _pictureGroup(other._pictureGroup),
      _cover(other._cover), _tapArea(other._tapArea), _skipButton(other._skipButton), _skipLabel(other._skipLabel),
      _nextArrow(other._nextArrow) {}

void StoryTextScreen::SetParts(const Parts& parts) {
    _textLabel = parts.textLabel;
    _pictureGroup = parts.pictureGroup;
    _cover = parts.cover;
    _tapArea = parts.tapArea;
    _skipButton = parts.skipButton;
    _skipLabel = parts.skipLabel;
    _nextArrow = parts.nextArrow;
}

StoryTextScreen* StoryTextScreen::Create(engine::Transform* parent) {
    const auto* prefab = Utility::AddressableManager::LoadPrefab<StoryTextScreen>(PrefabPath);
    return engine::Instantiate(*prefab, parent, false);
}

void StoryTextScreen::Awake() {
    if (engine::Graphic* area = _tapArea.get()) {
        auto* trigger = area->gameObject()->GetComponent<UI::PointerDownTrigger>();
        if (!trigger) trigger = area->gameObject()->AddComponent<UI::PointerDownTrigger>();
        // The callback captures a plain pointer to the screen, so the subscription must end with
        // it; AddTo ties the two together.
        trigger->OnPointerDownAsObservable().Subscribe([this](const engine::Unit&) { OnTap(); }).AddTo(this);
    }
    if (UI::CustomButton* skip = _skipButton.get()) {
        skip->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnSkipButton(); }).AddTo(this);
    }
    if (engine::Label* label = _skipLabel.get()) label->SetText(StringExtensions::Localized("TalkEvent/Skip"));
    SetState(State::Ready);
}

void StoryTextScreen::Update() {
    if (_state != State::Typing) return;
    // A tap during typing only raises the speed from here on; text already shown stays.
    _progressor.Progress(engine::Time::deltaTime(), ProgressTimeScale * (_isSpedUp ? SpeedUpFactor : 1));
    const float rate = _progressor.GetProgressRate();
    engine::Label* label = _textLabel.get();
    // A missing label also ends the typing, since otherwise the page would never reach the state
    // in which a tap can turn it.
    if (rate >= 1 || !label) {
        // Lifts the limit altogether, so the full text shows whatever count the last step had
        // reached.
        if (label) label->SetMaxVisibleCharacters(INT_MAX);
        SetState(State::WaitToClick);
        return;
    }
    label->SetMaxVisibleCharacters(_progressor.CalculateNumberOfCharacters(rate));
}

// State changes go through here so that the arrow stays in step: it is visible only while the page
// waits for a tap. Alpha is used, so the object remains active.
void StoryTextScreen::SetState(State state) {
    _state = state;
    if (engine::Image* arrow = _nextArrow.get()) {
        Color c = arrow->color();
        c.a = state == State::WaitToClick ? 1.f : 0.f;
        arrow->SetColor(c);
    }
}

// One tap does one thing: while typing it speeds up the text, and only once the text is complete
// does it turn the page. In other states taps are dropped.
void StoryTextScreen::OnTap() {
    if (_state == State::Typing) {
        _isSpedUp = true;
    } else if (_state == State::WaitToClick) {
        _pageTurned = true;
    }
}

void StoryTextScreen::OnSkipButton() {
    // Ignored before a play and during the final fade.
    if (_state == State::Typing || _state == State::WaitToClick) _isSkipped = true;
}

std::vector<engine::Image*> StoryTextScreen::Pictures() const {
    std::vector<engine::Image*> out;
    for (const auto& picture : _pictures) {
        if (picture) out.push_back(picture.get());
    }
    return out;
}

// Crossfades from the old pictures to the new ones. The old ones leave the list at once but stay
// in the scene until their fade ends, so Pictures returns only the new set.
void StoryTextScreen::ShowPictures(const std::vector<std::string>& pictures) {
    engine::Transform* group = _pictureGroup.get();
    if (!group) return;
    for (const auto& old : _pictures) {
        engine::Image* image = old.get();
        if (!image) continue;
        // An old picture may still be fading in; without this, two fades would set the same alpha.
        engine::Tweens::Kill(image);
        GameObject* go = image->gameObject();
        engine::DOFade(image, 0, PictureFadeDuration).SetTarget(image).SetLink(go).OnComplete([go = engine::Ref<GameObject>(go)] {
            if (go) engine::Destroy(go.get());
        });
    }
    _pictures.clear();
    _shownPictures = pictures;
    const float count = static_cast<float>(pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        GameObject* go = GameObject::Create("Picture", group);
        // Centres the row around zero: two pictures sit at -0.5 and 0.5 times the spacing, three
        // at -1, 0 and 1, and a single one in the middle.
        Rect(go, PictureSize, {(static_cast<float>(i) - (count - 1) / 2) * PictureSpacing, 0});
        auto* image = go->AddComponent<engine::Image>();
        image->SetSprite(Utility::SpriteManager::GetSprite(pictures[i]));
        image->SetPreserveAspect(true);
        // Lets taps pass through to the backdrop, which is the tap area.
        image->SetRaycastTarget(false);
        Color c = image->color();
        c.a = 0;
        image->SetColor(c);
        engine::DOFade(image, 1, PictureFadeDuration).SetTarget(image).SetLink(go);
        _pictures.emplace_back(image);
    }
}

void StoryTextScreen::ShowPage(const Page& page) {
    // A page without pictures keeps those of the page before, and an identical list is not faded
    // again.
    if (!page.Pictures.empty() && page.Pictures != _shownPictures) ShowPictures(page.Pictures);
    // Both flags are cleared so that a tap on the previous page neither speeds up nor turns this
    // one.
    _isSpedUp = false;
    _pageTurned = false;
    int count = 0;
    if (engine::Label* label = _textLabel.get()) {
        label->SetText(page.Text);
        label->SetMaxVisibleCharacters(0);
        // Counted by the label after the text is set, not taken from the string's length in bytes.
        count = label->characterCount();
    }
    // Typing time grows with the number of characters, so short and long pages run at the same
    // pace.
    _progressor.Setup(count, Vellicor::TalkWindow::SecondsPerCharacter / TextSpeed * static_cast<float>(count));
    if (count > 0) {
        SetState(State::Typing);
    } else {
        // A page without characters has nothing to type and waits for its tap right away.
        if (engine::Label* label = _textLabel.get()) label->SetMaxVisibleCharacters(INT_MAX);
        SetState(State::WaitToClick);
    }
}

engine::Task<> StoryTextScreen::PlayAsync(std::vector<Page> pages, engine::CancellationToken token) {
    // A call while a play is running shows nothing and returns a finished task, so the caller does
    // not wait for the running play.
    if (_state != State::Ready) return engine::CompletedTask();
    return PlayRoutine(engine::Ref<StoryTextScreen>(this), std::move(pages), std::move(token));
}

// Holds the screen through a checked reference and takes its arguments by value, because the
// screen and the caller's variables may be gone when the coroutine resumes.
engine::Task<> StoryTextScreen::PlayRoutine(engine::Ref<StoryTextScreen> self, std::vector<Page> pages,
                                            engine::CancellationToken token) {
    self->Activate();
    self->_isSkipped = false;
    self->_pageIndex = -1;
    // Forgets the last play's pictures, so the first page fades its own in even if the list is the
    // same.
    self->_shownPictures.clear();
    if (engine::CanvasGroup* cover = self->_cover.get()) cover->SetAlpha(0);
    if (engine::Label* label = self->_textLabel.get()) label->SetText("");
    // Also true when the screen is destroyed, which ends the wait; the reference is tested first
    // so the flags are not read through null.
    const std::function<bool()> pageDone = [self] { return !self || self->_isSkipped || self->_pageTurned; };
    for (std::size_t i = 0; i < pages.size(); ++i) {
        self->_pageIndex = static_cast<int>(i);
        self->ShowPage(pages[i]);
        // Awaited through a named task: no temporaries with destructors inside the co_await.
        engine::Task<> wait = engine::WaitUntil(pageDone, token);
        co_await std::move(wait);
        if (!self || self->_isSkipped) break;
    }
    if (!self) co_return;
    // Stops typing, hides the arrow and shuts out further input, also when a skip cut a page
    // short.
    self->SetState(State::Finishing);
    if (engine::CanvasGroup* cover = self->_cover.get()) {
        engine::Tweens::Kill(cover);
        // The cover stays opaque when the play ends, and the next play clears it.
        auto fade = engine::DOFade(cover, 1, FinalFadeDuration).SetTarget(cover).SetLink(self->gameObject());
        engine::Task<> faded = engine::AwaitTween(fade, token, engine::TweenCancelBehaviour::Complete);
        co_await std::move(faded);
    }
    // The screen may have been destroyed during the fade. Ready is what allows the next PlayAsync
    // to start.
    if (self) self->SetState(State::Ready);
}

// Children are created from back to front, since later siblings draw over earlier ones. The caller
// owns the returned root, which is not placed under a parent.
std::unique_ptr<GameObject> StoryTextScreen::BuildTemplate() {
    auto root = GameObject::CreateDetached("StoryTextScreen");
    Stretch(root.get());
    auto* screen = root->AddComponent<StoryTextScreen>();

    // The backdrop takes every tap on the screen.
    GameObject* backGo = GameObject::Create("Background", root->transform());
    Stretch(backGo);
    engine::Image* back = Picture(backGo, "white_chip", false);
    back->SetColor(Night);

    GameObject* pictures = GameObject::Create("Pictures", root->transform());
    // The width of 720 holds two pictures of 360 side by side.
    Rect(pictures, {720, PictureSize.y}, {0, PictureY});

    GameObject* plate = GameObject::Create("TextPlate", root->transform());
    Rect(plate, {TextSize.x + 40, TextSize.y + 40}, {0, TextY});
    // Takes no taps, so touching the text reaches the backdrop as well.
    Picture(plate, "ui_window_frame")->SetRaycastTarget(false);
    GameObject* textGo = GameObject::Create("Text", root->transform());
    Rect(textGo, TextSize, {0, TextY});
    engine::Label* text = Text(textGo, TextFontSize, Ink);
    text->SetAlignment(engine::TextAnchor::UpperLeft);

    GameObject* arrowGo = GameObject::Create("NextArrow", root->transform());
    Rect(arrowGo, {36, 28}, ArrowPosition);
    engine::Image* arrow = Picture(arrowGo, "talk_next_arrow", false);
    arrow->SetRaycastTarget(false);

    GameObject* skipGo = GameObject::Create("SkipButton", root->transform());
    Rect(skipGo, SkipSize, SkipPosition);
    engine::Image* skipImage = Picture(skipGo, "ui_button_secondary");
    auto* skip = skipGo->AddComponent<UI::CustomButton>();
    skip->SetImage(skipImage);
    GameObject* skipLabelGo = GameObject::Create("Label", skipGo->transform());
    Stretch(skipLabelGo, {14, 10}, {14, 8});
    engine::Label* skipLabel = Text(skipLabelGo, 28, Ink, false);

    GameObject* coverGo = GameObject::Create("FadeCover", root->transform());
    Stretch(coverGo);
    auto* cover = coverGo->AddComponent<engine::CanvasGroup>();
    cover->SetAlpha(0);
    // The cover lies over the whole screen even at alpha 0; blocking rays would keep taps from the
    // skip button and the backdrop.
    cover->SetBlocksRaycasts(false);
    Picture(coverGo, "white_chip", false)->SetColor(Black);

    Parts parts;
    parts.textLabel = text;
    parts.pictureGroup = pictures->transform();
    parts.cover = cover;
    parts.tapArea = back;
    parts.skipButton = skip;
    parts.skipLabel = skipLabel;
    parts.nextArrow = arrow;
    screen->SetParts(parts);
    return root;
}

} // namespace Korvane::Scripts::Scenes::Common::Event
