#pragma once

#include <string>
#include <vector>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "store/StoreScreenFixture.h"
#include "store/letters/LetterTemplates.h"

namespace store_testing {

// Letters over a few town products, in a table order unlike their id order:
//   letter 4 (sender 1) asks for the tart 51, 150 G and 2 P; letter 2 (sender 3) for the tonic 54;
//   letter 7 (sender 1) for the pie 52.
// Products of shop 1: tart 51 (no 12), pie 52 (no 10), jam 53 (no 11), cookie 55 (no 14);
// shop 2: tonic 54 (no 13). Every product but the cookie is discovered.
class LetterFixture : public StoreScreenFixture {
protected:
    void SetUp() override {
        StoreScreenFixture::SetUp();
        WriteItems(
            "51,12,Shop1,タルト,Tart,1,Food,1,40,2,20,Energy,2,0,0,説明,A tart.\n"
            "52,10,Shop1,パイ,Pie,1,Food,1,50,1,5,Energy,1,0,0,説明,A pie.\n"
            "53,11,Shop1,ジャム,Jam,1,Food,1,50,1,5,Energy,1,0,0,説明,Jam.\n"
            "54,13,Shop2,薬,Tonic,1,Other,1,30,1,5,Energy,1,0,0,説明,A tonic.\n"
            "55,14,Shop1,クッキー,Cookie,1,Food,1,20,1,5,Energy,1,0,0,説明,A cookie.\n");
        Write("MasterData/letter_customer_list.asset",
              "id,name_ja,name_en,chara_id\n"
              "1,町長,Mayor,18\n"
              "3,パン屋,Baker,2\n");
        WriteLetters(
            "4,1,お茶,Tea time,[タルト]をください,Send me a [Tart],ありがとう[!],Thanks [so much],ちがう,Wrong,51,150,2,1,0,0\n"
            "2,3,薬,Medicine,薬を,A tonic please,助かった,Saved,ちがう,Wrong,54,100,3,1,0,0\n"
            "7,1,パイ,Pie,パイ,A pie,おいしい,Tasty,ちがう,Wrong,52,100,1,1,0,0\n");
        Korvane::Scripts::MasterData::MD::Reset();
        NextStart();
        Korvane::Scripts::Scenes::Store::LetterTemplates::Register();
        FinishTutorial();
        Korvane::Scripts::Scenes::Common::TutorialPlayer::SetPlayed(
            Korvane::Scripts::Scenes::Common::TutorialPlayer::TutorialKind::Letter);
        auto& items = Korvane::Scripts::SaveData::Save::Items();
        for (int id : {51, 52, 53, 54}) items.SetVisible(id, true);
        items.SetStock(51, 1);
        items.SetStock(52, 3);
        items.SetStock(53, 0);
        items.SetStock(54, 2);
        Step();
    }

    void WriteLetters(const std::string& rows) {
        Write("MasterData/letter_list.asset",
              "id,letter_customer_id,title_ja,title_en,message_ja,message_en,success_ja,success_en,failure_ja,"
              "failure_en,item_id,money,popularity,required_rank,required_letter_1,required_letter_2\n" +
                  rows);
    }

    // Posts the letters in this order, a second apart.
    void Post(const std::vector<int>& ids) {
        for (int id : ids) {
            Korvane::Scripts::SaveData::Save::Letters().SetPosted(id, true);
            clock().AdvanceSeconds(1);
        }
    }
};

} // namespace store_testing
