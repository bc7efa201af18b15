/*
 * Seeds a small, fixed town in the master tables and gives tests a screen they can tap. SetUp
 * writes the item, shop and recipe tables, which is enough for tests of records and rules. Tests
 * of windows then call BuildScreen, after which ScreenOf turns a component's position into a
 * screen point and TapAt sends a press and a release to that point through the event system.
 */
#pragma once

#include "data/master/MD.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/UiKitTemplates.h"
#include "data/save/Save.h"
#include "data/save/records/RecordsFixture.h"

namespace town_testing {

// A town of four shops whose table order differs from id order where it matters:
//   shops 1 (rank 1), 2 (rank 2), 3 (rank 3), 4 (rank 5);
//   recipes of shop 1: 12 (tart, no 2), 10 (stew, no 1), 15 (pie, secret), 16 (jam, friendship 2);
//   shop 2 makes herbs (11), shop 3 bread (13).
// Materials: apple 9 and herb 2; item 1 (bread) carries a HelpSkipTime bonus of 5.
class TownFixture : public records_testing::RecordsFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, and the three tables follow the small world so that these
        // rows are the last written under their paths.
        RecordsFixture::SetUp();
        WriteSmallWorld();
        // The tart's bonus_norm is 20 while the stew's and the jam's is 5, so tests can tell whose
        // norm a progress display uses: 2 stews sold read 2/5.
        Write("MasterData/item_list.asset",
              "id,no,how_to_get,name_ja,name_en,rarity,category,customer,price,count_to_sell,bonus_norm,"
              "bonus_category,bonus_value,upgrade_dungeon,material,description_ja,description_en\n"
              "9,3,Dungeon1,リンゴ,Apple,1,Food,1,12,1,10,Energy,3,0,0,説明,An apple.\n"
              "2,1,Dungeon1,ハーブ,Herb,1,Other,1,10,1,20,Energy,3,20,0,説明,A herb.\n"
              "5,2,Shop1,タルト,Tart,1,Food,1,40,2,20,FeverTime,2,20,0,説明,A tart.\n"
              "1,4,Dungeon1,パン,Bread,1,Food,1,20,1,5,HelpSkipTime,5,0,0,説明,Bread.\n"
              "6,5,Shop1,シチュー,Stew,1,Food,1,30,1,5,Energy,1,0,0,説明,A stew.\n"
              "7,6,Shop1,パイ,Pie,1,Food,1,50,1,5,Energy,1,0,0,説明,A pie.\n"
              "8,7,Shop1,ジャム,Jam,1,Food,1,50,1,5,Energy,1,0,0,説明,Jam.\n");
        // The ranks jump from 3 to 5, so rank 4 is a store rank at which shop 4 is still closed.
        Write("MasterData/shop_list.asset",
              "id,name_ja,name_en,master_name_ja,master_name_en,chara_id,rank\n"
              "1,かまど亭,Kitchen,料理人,Cook,21,1\n"
              "2,薬草店,Herbalist,薬師,Healer,22,2\n"
              "3,錬金堂,Alchemy,錬金術師,Alchemist,23,3\n"
              "4,工房,Workshop,職人,Smith,24,5\n");
        // Material ids and amounts pair up by position, and id 0 leaves a slot empty: row 12 reads
        // 9,2,0 and 2,1,0, which is two apples and one herb. Row 12 stands before row 10 although
        // its no is higher, so file order and display order differ.
        Write("MasterData/recipe_list.asset",
              "id,shop_id,no,name_ja,name_en,item_id,time,price,friendship,secret,material_id_1,material_id_2,"
              "material_id_3,material_amount_1,material_amount_2,material_amount_3\n"
              "12,1,2,タルト,Tart,5,60,0,0,0,9,2,0,2,1,0\n"
              "10,1,1,シチュー,Stew,6,30,300,0,0,9,0,0,1,0,0\n"
              "15,1,3,パイ,Pie,7,30,500,0,1,9,0,0,3,0,0\n"
              "16,1,4,ジャム,Jam,8,30,200,2,0,9,0,0,1,0,0\n"
              "11,2,1,ハーブ,Herb,2,10,100,0,0,9,0,0,1,0,0\n"
              "13,3,1,パン,Bread,1,10,100,0,0,9,0,0,1,0,0\n");
    }

    // A main camera, a camera canvas, the UI kit's templates and the audio stack.
    void BuildScreen() {
        Korvane::Scripts::UI::UiKitTemplates::Register();
        engine::GameObject* cameraGo = engine::GameObject::Create("Main Camera");
        cameraGo->SetTag(engine::Camera::MainCameraTag);
        cameraGo->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraGo->AddComponent<engine::Camera>();
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        // The canvas is drawn through the camera made above, so that camera has to exist first.
        canvas->SetWorldCamera(camera);
        Korvane::Scripts::Scenes::Common::Audio::MarquetAudioManager::Create();
    }
    engine::Vector2 ScreenOf(const engine::Component* c) {
        // Layout is brought up to date before the position is read, so a component created or
        // moved in this frame gives its current place. The component must sit under a canvas.
        engine::Canvas::ForceUpdateCanvases();
        return engine::Canvas::FindFor(c->gameObject())->rootCanvas()->WorldToScreenPoint(c->transform()->position());
    }
    // Down in one frame, up (and the click) in the next.
    void TapAt(engine::Vector2 at) {
        engine::EventSystem::Current().InjectPointer(at, true);
        Step();
        engine::EventSystem::Current().InjectPointer(at, false);
        Step();
    }

    // Stays null until BuildScreen has run, so a test that parents objects to it must call that
    // first.
    engine::Canvas* canvas = nullptr;

    static const Korvane::Scripts::MasterData::ShopData& Shop(int id) {
        return Korvane::Scripts::MasterData::MD::Shop().GetData(id);
    }
    // The argument is the id column, not no: Recipe(12) is the tart, whose no is 2.
    static const Korvane::Scripts::MasterData::RecipeData& Recipe(int id) {
        return Korvane::Scripts::MasterData::MD::Recipe().GetData(id);
    }
};

} // namespace town_testing
