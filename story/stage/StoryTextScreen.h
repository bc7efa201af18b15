#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "story/stage/TalkWindow.h"

namespace Korvane::Scripts::Scenes::Common::Event {

// A full-screen reader of text pages: each page is typed out, the character pictures of a page
// fade in with it, a tap while typing speeds the typing up, a tap on a finished page turns it,
// and the skip button or the last page ends the reading with a fade to black.
class StoryTextScreen : public CustomMonoBehaviour {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/StoryTextScreen.prefab";
    enum class State : int { Ready = 0, Typing = 1, WaitToClick = 2, Finishing = 3 };

    // A page's pictures replace the ones shown; a page without pictures, or with the same ones,
    // keeps them.
    struct Page {
        std::string Text;
        std::vector<std::string> Pictures;
    };

    static constexpr float TextSpeed = 1;
    // Progress time runs at twice the frame time, as in the message window; a tap multiplies it.
    static constexpr float ProgressTimeScale = 2;
    static constexpr float SpeedUpFactor = 4;
    static constexpr float PictureFadeDuration = 0.5f;
    static constexpr float FinalFadeDuration = 1;
    static constexpr float PictureSpacing = 300;

    StoryTextScreen() = default;
    StoryTextScreen(const StoryTextScreen& other);

    // Throws engine::AssetError without the template.
    static StoryTextScreen* Create(engine::Transform* parent);
    static std::unique_ptr<engine::GameObject> BuildTemplate();

    // Reads the pages in turn and ends black. A play while one runs does nothing; a cancel throws
    // and leaves the screen as it stands for its owner to remove.
    engine::Task<> PlayAsync(std::vector<Page> pages, engine::CancellationToken token);

    void OnTap();
    void OnSkipButton();

    State state() const { return _state; }
    int pageIndex() const { return _pageIndex; }
    bool IsSkipped() const { return _isSkipped; }
    bool IsSpedUp() const { return _isSpedUp; }
    engine::Label* textLabel() const { return _textLabel.get(); }
    engine::CanvasGroup* cover() const { return _cover.get(); }
    engine::Graphic* tapArea() const { return _tapArea.get(); }
    UI::CustomButton* skipButton() const { return _skipButton.get(); }
    // The pictures of the page group on show, left to right.
    std::vector<engine::Image*> Pictures() const;

    struct Parts {
        engine::Label* textLabel = nullptr;
        engine::Transform* pictureGroup = nullptr;
        engine::CanvasGroup* cover = nullptr;
        engine::Graphic* tapArea = nullptr;
        UI::CustomButton* skipButton = nullptr;
        engine::Label* skipLabel = nullptr;
        engine::Image* nextArrow = nullptr;
    };
    void SetParts(const Parts& parts);

protected:
    void Awake() override;
    void Update() override;

private:
    static engine::Task<> PlayRoutine(engine::Ref<StoryTextScreen> self, std::vector<Page> pages,
                                      engine::CancellationToken token);
    void ShowPage(const Page& page);
    void ShowPictures(const std::vector<std::string>& pictures);
    void SetState(State state);

    engine::Ref<engine::Label> _textLabel;
    engine::Ref<engine::Transform> _pictureGroup;
    engine::Ref<engine::CanvasGroup> _cover;
    engine::Ref<engine::Graphic> _tapArea;
    engine::Ref<UI::CustomButton> _skipButton;
    engine::Ref<engine::Label> _skipLabel;
    engine::Ref<engine::Image> _nextArrow;

    std::vector<engine::Ref<engine::Image>> _pictures;
    std::vector<std::string> _shownPictures;
    Vellicor::TalkWindow::TalkingMessageProgressor _progressor;
    State _state = State::Ready;
    int _pageIndex = -1;
    bool _isSkipped = false;
    bool _isSpedUp = false;
    bool _pageTurned = false;
};

} // namespace Korvane::Scripts::Scenes::Common::Event
