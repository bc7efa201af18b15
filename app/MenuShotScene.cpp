/*
 * Registers one scene name per menu window, all sharing a single build function that differs in a
 * captured string. That function builds the ordinary menu and adds a driver, which waits a few
 * frames and then opens the window the string asks for. An unknown or empty string opens nothing.
 */
#include "app/MenuShotScene.h"

#include <string>
#include <vector>

#include "data/rules/StoreRank.h"
#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/CustomMonoBehaviour.h"
#include "menu/MainMenu.h"
#include "menu/MenuScene.h"
#include "menu/SubMenu.h"
#include "menu/achievements/AchievementClearNotifier.h"
#include "menu/bonuschance/BonusChanceWindow.h"
#include "menu/config/ConfigWindow.h"
#include "menu/records/RecordWindow.h"
#include "menu/support/SupportWindow.h"
#include "menu/transfer/DataTransferWindow.h"
#include "story/TutorialPlayer.h"

namespace app {

namespace {

using namespace Korvane::Scripts::Scenes::Menu;
using Korvane::Scripts::SaveData::Save;

// Counted in the driver's own updates, beginning with 1.
constexpr int OpenFrame = 10;

// Acts once, on its tenth Update, and does nothing before or after.
class MenuShotDriver : public Korvane::CustomMonoBehaviour {
public:
    // Must be set before that update; it is compared by exact, case-sensitive text.
    std::string what;

protected:
    void Update() override {
        if (++_frame != OpenFrame) return;
        auto& scenes = engine::Engine::Current().scenes();
        // Looked up now and not when the driver is created, so the menu has had nine updates to
        // get its objects in place.
        auto* main = scenes.FindFirstObjectByType<MainMenu>();
        auto* sub = scenes.FindFirstObjectByType<SubMenu>();
        if (what == "Achievements") main->OpenAchievementWindow();
        if (what == "Book") main->OpenBookWindow();
        if (what == "HowToPlay") main->OpenHowToPlayWindow();
        if (what == "NewGamePlus") main->OpenNewGamePlusWindow();
        if (what == "Config") sub->OpenConfigWindow();
        // Opens the configuration window first, so that the language window stands over it;
        // "Transfer" does the same with the support window.
        if (what == "Language") {
            sub->OpenConfigWindow();
            LanguageWindow::Create(nullptr)->Open();
        }
        if (what == "Credits") sub->OpenCreditWindow();
        if (what == "Licences") sub->OpenLicenseWindow();
        if (what == "Support") sub->OpenSupportWindow();
        if (what == "Transfer") {
            sub->OpenSupportWindow();
            DataTransferWindow::Create(nullptr)->Open();
        }
        if (what == "Records") RecordWindow::Create(nullptr)->Open();
        if (what == "BonusChance")
            BonusChanceWindow::Create(nullptr)
                ->Open(BonusChanceWindow::Category::FeverGaugeUp, GetCancellationTokenOnDestroy())
                .Forget();
        // The tutorial mark and store rank 2 are written to the save before the notifier is
        // called, so it starts from that state.
        if (what == "Banner") {
            Korvane::Scripts::Scenes::Common::TutorialPlayer::SetPlayed(
                Korvane::Scripts::Scenes::Common::TutorialPlayer::TutorialKind::TutorialFinish);
            Save::Store().SetRank(Korvane::Scripts::Scenes::Common::StoreRank(2));
            Korvane::Marquet::AchievementClearNotifier::NotifyIfNeededAsync(
                Korvane::Scripts::MasterData::Types::AchievementCategory::StoreRank)
                .Forget();
        }
    }

private:
    int _frame = 0;
};

}  // namespace

void MenuShotScene::Register() {
    // The elements are std::string, not const char*, which gives empty() and the joining with '+'
    // below.
    for (std::string what : {"", "Achievements", "Book", "HowToPlay", "NewGamePlus", "Config", "Language", "Credits",
                             "Licences", "Support", "Transfer", "Records", "BonusChance", "Banner"}) {
        const std::string name = what.empty() ? "MenuShot" : "MenuShot." + what;
        // what is captured by value because the scene manager keeps the lambda beyond this loop; a
        // reference would point to a string that is gone.
        engine::SceneManager::RegisterGlobal(name, [what](engine::Scene& scene) {
            // Fills in a player name if the save has none and keeps an existing one.
            if (Save::Player().GetName().empty()) Save::Player().SetName("Mia");
            MenuScene::Build(scene);
            engine::GameObject::Create("MenuShotDriver")->AddComponent<MenuShotDriver>()->what = what;
        });
    }
}

}  // namespace app
