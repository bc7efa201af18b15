/*
 * Checks the asset loader against real files in a temporary content folder, from address checks
 * and symlinks to sprites, atlases, labels and the cache. A test writes files, loads them by an
 * address relative to the root, and compares either the asset or the text of the AssetError. A
 * missing file gives null from the typed loads but an error from LoadText and LoadCsv, while a
 * refused address is an error in both. Loaded assets stay cached and setting the root forgets
 * them, so tests that rewrite a file under the same address set the root again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/ContentFolder.h"
#include "engine/core/GameObject.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// Adds nothing to the fixture, but its own name becomes part of the temp folder's name and keeps
// these tests apart from other suites.
class AssetSystemTest : public ContentFolderTest {};

TEST_F(AssetSystemTest, RefusedAddressesNeverReachTheFileSystem) {
  // Something outside the content folder, reachable only by escaping it.
  const auto outside = Write(base / "outside" / "secret.txt", "secret");
  // This file must exist for the NUL case: a file call that stops at the NUL would open
  // inside.txt, although the address ends in .png.
  Write("inside.txt", "inside");
  // The links leave the root in different ways: through a folder, by an absolute target, by a
  // relative target, and from one level further down.
  fs::create_directory_symlink(base / "outside", root / "dir_link_out");
  fs::create_symlink(outside, root / "abs_link_out.txt");
  fs::create_symlink("../outside/secret.txt", root / "rel_link_out.txt");
  fs::create_directories(root / "sub");
  // A relative target counts from the link's own folder, so it takes two steps up from sub to
  // reach the folder beside the root.
  fs::create_symlink("../../outside/secret.txt", root / "sub" / "deep_link_out.txt");
  // The two links point at each other, so following them never ends; the loader has to give up
  // after some number of steps.
  fs::create_symlink("loop_b", root / "loop_a");
  fs::create_symlink("loop_a", root / "loop_b");

  // Each pair holds an address and a piece of the reason the message must contain. "sub/.." would
  // end at the root itself and is still refused, so \"..\" is judged by the text and not by where
  // it leads. The NUL case passes its length, 15, because a plain literal would end at the NUL.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "empty"},
      {"/etc/passwd", "absolute"},
      {outside.string(), "absolute"},
      {"../outside/secret.txt", ".."},
      {"sub/../../outside/secret.txt", ".."},
      {"sub/..", ".."},
      {"..", ".."},
      {"sub\\inside.txt", "backslash"},
      {std::string("inside.txt\0.png", 15), "NUL"},
      {"dir_link_out/secret.txt", "leaves the content folder"},
      {"abs_link_out.txt", "leaves the content folder"},
      {"rel_link_out.txt", "leaves the content folder"},
      {"sub/deep_link_out.txt", "leaves the content folder"},
      {"loop_a", "too many symlinks"},
  };
  for (const auto& [address, why] : cases) {
    try {
      Assets().LoadText(address);
      // Reached only when the load did not throw. It records the failure and lets the remaining
      // addresses run.
      ADD_FAILURE() << "loaded \"" << address << "\"";
    } catch (const AssetError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("refused"), std::string::npos) << address << ": " << message;
      EXPECT_NE(message.find(why), std::string::npos) << address << ": " << message;
    }
    // Exists answers false for a refused address instead of throwing, while the typed loads throw
    // here even though they return null for a file that is merely missing.
    EXPECT_FALSE(Assets().Exists(address)) << address;
    EXPECT_THROW(Assets().LoadSprite(address), AssetError) << address;
    EXPECT_THROW(Assets().LoadAudioClip(address), AssetError) << address;
  }
}

TEST_F(AssetSystemTest, SymlinksThatStayInsideAreFollowed) {
  Write("Images/Raw/real.txt", "hello");
  fs::create_symlink("real.txt", root / "Images" / "Raw" / "alias.txt");
  fs::create_directories(root / "Links");
  fs::create_symlink("../Images/Raw/real.txt", root / "Links" / "up_and_back.txt");
  // The absolute link in the refusal test fails and this one works: what decides is where the path
  // ends up, not how the link is written.
  fs::create_symlink(fs::canonical(root) / "Images", root / "Links" / "images");  // absolute, but inside
  EXPECT_EQ(Assets().LoadText("Images/Raw/alias.txt"), "hello");
  EXPECT_EQ(Assets().LoadText("Links/up_and_back.txt"), "hello");
  EXPECT_EQ(Assets().LoadText("Links/images/Raw/real.txt"), "hello");
}

TEST_F(AssetSystemTest, TheRootMayItselfBeASymlink) {
  Write("MasterData/a.asset", "x");
  // The root is now reached through a link. If files were resolved and the root were not, every
  // file would seem to lie outside it.
  fs::create_directory_symlink(root, base / "beside_the_binary");
  Assets().SetRoot(base / "beside_the_binary");
  EXPECT_EQ(Assets().LoadText("MasterData/a.asset"), "x");
}

TEST_F(AssetSystemTest, MissingAssets) {
  fs::create_directories(root / "Audios" / "Se");
  EXPECT_FALSE(Assets().Exists("MasterData/none.asset"));
  EXPECT_FALSE(Assets().Exists("Audios/Se"));  // a folder is not an asset
  // The message must quote the address as it was asked for, so that the caller can find the wrong
  // entry.
  try {
    Assets().LoadText("MasterData/none.asset");
    ADD_FAILURE();
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("not found: \"MasterData/none.asset\""), std::string::npos)
        << e.what();
  }
  EXPECT_THROW(Assets().LoadCsv("MasterData/none.asset"), AssetError);
  // Typed loads give nothing: an unknown effect name is no clip.
  EXPECT_EQ(Assets().LoadAudioClip("Audios/Se/"), nullptr);
  // Null is the normal answer of a typed load for a missing file, so callers have to check the
  // pointer before using it.
  EXPECT_EQ(Assets().LoadAudioClip("Audios/Bgm/none"), nullptr);
  EXPECT_EQ(Assets().LoadSprite("Images/Raw/nothing.png"), nullptr);
  EXPECT_EQ(Assets().LoadTextAsset("x.txt"), nullptr);
  EXPECT_EQ(Assets().LoadAtlas("Images/Atlases/MainAtlas.spriteatlas"), nullptr);
}

TEST_F(AssetSystemTest, LoadCsvNamesTheAddressInErrors) {
  Write("MasterData/item_list.asset", "id,name\n1,a\n2\n");
  try {
    Assets().LoadCsv("MasterData/item_list.asset");
    ADD_FAILURE();
  } catch (const AssetError& e) {
    // Searching backwards from position 0 can match only at the start, so this tests a prefix: the
    // address and line must open the message.
    EXPECT_EQ(std::string(e.what()).rfind("MasterData/item_list.asset:3:", 0), 0u) << e.what();
  }
  Write("MasterData/ok.asset", "id,name\n1,a\n");
  EXPECT_EQ(Assets().LoadCsv("MasterData/ok.asset").rows.size(), 1u);
}

TEST_F(AssetSystemTest, RootFromTheCommandLine) {
  // Both spellings, a separate value and one joined by "=", are accepted, and unrelated options
  // before them are passed over.
  const char* spaced[] = {"marquet", "--data-dir", "/tmp/d", "--assets", "/opt/content"};
  EXPECT_EQ(AssetSystem::ResolveRoot(5, spaced), fs::path("/opt/content"));
  const char* joined[] = {"marquet", "--assets=/opt/other"};
  EXPECT_EQ(AssetSystem::ResolveRoot(2, joined), fs::path("/opt/other"));
  const char* none[] = {"marquet", "--assets"};  // no value: the default
  EXPECT_EQ(AssetSystem::ResolveRoot(2, none), AssetSystem::DefaultRoot());
  // The default depends on where the test program itself lies, so the expected path is built from
  // the running executable: an assets folder beside it comes first, then the path set at build
  // time.
  const auto exeDir = fs::read_symlink("/proc/self/exe").parent_path();
  const auto expected =
      fs::is_directory(exeDir / "assets") ? exeDir / "assets" : fs::path(MARQUET_SOURCE_ASSETS);
  EXPECT_EQ(AssetSystem::DefaultRoot(), expected);
}

TEST_F(AssetSystemTest, RawImagesBecomeSpritesNamedByFile) {
  Write("Images/Raw/ending_1.png", Png(720, 1280));
  Write("Images/Raw/floor.svg", Svg("width=\"640px\" height=\"320\""));
  Write("Images/Raw/broken.png", "not an image");

  const auto ending = Assets().LoadSprite("Images/Raw/ending_1.png");
  ASSERT_NE(ending, nullptr);
  EXPECT_EQ(ending->name(), "ending_1");
  EXPECT_EQ(ending->width(), 720);
  EXPECT_EQ(ending->height(), 1280);
  EXPECT_EQ(ending->pixelsPerUnit(), 1);  // one world unit per design pixel
  EXPECT_EQ(ending->pivot(), (Vector2{0.5f, 0.5f}));
  // The sprite keeps the resolved path, so the expected one is resolved too; the temp directory
  // may itself be reached through a link.
  EXPECT_EQ(ending->path(), fs::canonical(root / "Images/Raw/ending_1.png"));
  EXPECT_EQ(Assets().LoadSprite("Images/Raw/ending_1.png"), ending);  // cached

  const auto floor = Assets().LoadSprite("Images/Raw/floor.svg");
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->width(), 640);
  EXPECT_EQ(floor->height(), 320);

  // The file exists but can't be read as an image. That is an error, unlike a missing image, which
  // gives null.
  EXPECT_THROW(Assets().LoadSprite("Images/Raw/broken.png"), AssetError);

  // A ".png" address finds the SVG of the same name when there is no PNG; a PNG comes first.
  Write("Images/Raw/store_wall_1.svg", Svg("width=\"720\" height=\"480\""));
  Write("Images/Raw/ending_2.png", Png(720, 1280));
  Write("Images/Raw/ending_2.svg", Svg("width=\"10\" height=\"10\""));
  const auto wall = Assets().LoadSprite("Images/Raw/store_wall_1.png");
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->name(), "store_wall_1");
  EXPECT_EQ(wall->path(), fs::canonical(root / "Images/Raw/store_wall_1.svg"));
  EXPECT_EQ(wall->width(), 720);
  // The PNG is 720 wide and the SVG 10, so the width tells which of the two files was read.
  EXPECT_EQ(Assets().LoadSprite("Images/Raw/ending_2.png")->width(), 720);
  EXPECT_EQ(Assets().LoadSprite("Images/Raw/none.png"), nullptr);
}

TEST_F(AssetSystemTest, AtlasMapsNamesToImageFiles) {
  // A folder line applies to the names after it until the next one, with or without a closing
  // slash. The text also mixes in a comment, a blank line, indentation and a CRLF ending, none of
  // which may become a sprite or part of an option.
  Write("Images/Atlases/MainAtlas.spriteatlas",
        "# main atlas\n"
        "folder Images/Atlases/MainAtlas/\n"
        "item_1\n"
        "\n"
        "  frame_window   pivot=0.5,0 border=12,10,12,14\r\n"
        "folder Images/Icons\n"
        "icon_coin\n");
  // In an atlas the SVG comes before the PNG, the reverse of a raw ".png" address. The size 96 by
  // 80 can only come from this file's viewBox.
  Write("Images/Atlases/MainAtlas/item_1.svg", Svg("viewBox=\"0 0 96 80\""));
  Write("Images/Atlases/MainAtlas/item_1.png", Png(1, 1));  // the SVG wins
  Write("Images/Atlases/MainAtlas/frame_window.png", Png(64, 48));
  Write("Images/Atlases/MainAtlas/unlisted.png", Png(8, 8));
  Write("Images/Icons/icon_coin.png", Png(32, 32));

  const auto atlas = Assets().LoadAtlas("Images/Atlases/MainAtlas.spriteatlas");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->name(), "MainAtlas");
  // Three names are listed. The unlisted image in the same folder is neither counted nor found by
  // name.
  EXPECT_EQ(atlas->spriteCount(), 3u);

  const auto item = atlas->GetSprite("item_1");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->name(), "item_1");
  EXPECT_EQ(item->width(), 96);
  EXPECT_EQ(item->height(), 80);
  EXPECT_EQ(item->path().extension(), ".svg");

  const auto frame = atlas->GetSprite("frame_window");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->pivot(), (Vector2{0.5f, 0}));
  EXPECT_EQ(frame->border(), (Vector4{12, 10, 12, 14}));
  EXPECT_EQ(frame->width(), 64);

  ASSERT_NE(atlas->GetSprite("icon_coin"), nullptr);
  EXPECT_EQ(atlas->GetSprite("unlisted"), nullptr);
  EXPECT_EQ(atlas->GetSprite("item_999"), nullptr);
  EXPECT_EQ(Assets().LoadAtlas("Images/Atlases/MainAtlas.spriteatlas"), atlas);
}

TEST_F(AssetSystemTest, MalformedAtlasNamesTheLine) {
  Write("Images/A/ok.png", Png(2, 2));
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ok\n", "a.spriteatlas:1: a sprite line before any \"folder\" line"},
      {"folder Images/A\nok\nok\n", "a.spriteatlas:3: duplicate sprite \"ok\""},
      {"folder Images/A\nmissing\n", "a.spriteatlas:2: no file Images/A/missing.svg or .png"},
      {"folder Images/A\nok pivot=1\n", "a.spriteatlas:2: unknown option \"pivot=1\""},
      {"folder Images/A\nok size=3\n", "a.spriteatlas:2: unknown option"},
      {"folder\n", "a.spriteatlas:1: \"folder\" takes one folder address"},
      {"folder ../outside\nok\n", "a.spriteatlas:2: asset address refused"},
  };
  for (const auto& [text, expected] : cases) {
    Write("a.spriteatlas", text);
    Assets().SetRoot(root);  // forget the cached atlas
    try {
      Assets().LoadAtlas("a.spriteatlas");
      ADD_FAILURE() << text;
    } catch (const AssetError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(expected, 0), 0u) << e.what();
    }
  }
}

TEST_F(AssetSystemTest, LabelsLoadEveryAddressInOrder) {
  Write("labels.txt",
        "# labels\n"
        "[TalkEvents]\n"
        "TalkEvents/Characters/b.asset\n"
        "TalkEvents/Characters/a.asset\n"
        "\n"
        "[ Other ]\n"
        "TalkEvents/Characters/a.asset\n");
  Write("TalkEvents/Characters/a.asset", "A");
  Write("TalkEvents/Characters/b.asset", "B");

  // The order follows the index and not the alphabet, so b comes before a.
  const auto talk = Assets().LoadAll<TextAsset>("TalkEvents");
  ASSERT_EQ(talk.size(), 2u);
  EXPECT_EQ(talk[0]->name(), "b");
  EXPECT_EQ(talk[0]->text(), "B");
  EXPECT_EQ(talk[1]->address(), "TalkEvents/Characters/a.asset");
  // The label is written with spaces inside its brackets and is still found without them.
  const auto other = Assets().LoadAll<TextAsset>("Other");
  ASSERT_EQ(other.size(), 1u);
  // Comparing the pointers shows that an address listed under two labels is loaded once and
  // shared.
  EXPECT_EQ(other[0], talk[1]);  // the same cached asset
  EXPECT_TRUE(Assets().LoadAll<TextAsset>("Nothing").empty());
}

TEST_F(AssetSystemTest, LabelIndexErrors) {
  EXPECT_TRUE(Assets().LabelAddresses("TalkEvents").empty());  // no index: no labels

  Write("labels.txt", "TalkEvents/a.asset\n");
  // Setting the root again makes the next call read the new index rather than keep the earlier
  // answer of no labels.
  Assets().SetRoot(root);
  EXPECT_THROW(
      {
        try {
          Assets().LabelAddresses("TalkEvents");
        } catch (const AssetError& e) {
          EXPECT_EQ(std::string(e.what()).rfind("labels.txt:1:", 0), 0u) << e.what();
          // The inner handler checks the message and then throws the error on, since the
          // surrounding check needs to see it leave the block.
          throw;
        }
      },
      AssetError);

  Write("labels.txt", "[TalkEvents]\nTalkEvents/missing.asset\n");
  Assets().SetRoot(root);
  // A label that lists a missing file is an error, although loading the same address by itself as
  // a text asset would give null.
  EXPECT_THROW(Assets().LoadAll<TextAsset>("TalkEvents"), AssetError);

  Write("labels.txt", "[TalkEvents]\n../secret\n");
  Assets().SetRoot(root);
  EXPECT_THROW(Assets().LoadAll<TextAsset>("TalkEvents"), AssetError);
}

TEST_F(AssetSystemTest, UnloadUnusedAssetsDropsWhatNothingHolds) {
  Write("Images/Raw/a.png", Png(1, 1));
  Write("Images/Raw/b.png", Png(2, 2));
  Write("Audios/Se/se_ok.wav", "RIFF");

  auto a = Assets().LoadSprite("Images/Raw/a.png");
  // This result and the next are dropped at once, so the cache alone holds them. Only the first
  // sprite has another owner.
  Assets().LoadSprite("Images/Raw/b.png");
  Assets().LoadAudioClip("Audios/Se/se_ok.wav");
  EXPECT_EQ(Assets().cachedAssetCount(), 3u);

  // Of the three cached assets, the two without an outside owner go and the held one stays.
  EXPECT_EQ(Assets().UnloadUnusedAssets(), 2u);
  EXPECT_EQ(Assets().cachedAssetCount(), 1u);
  EXPECT_EQ(Assets().LoadSprite("Images/Raw/a.png"), a);  // still cached: it was held

  const auto* before = a.get();
  // Once the last outside pointer is released, the next unload can drop the sprite too, and the
  // one after that finds nothing left.
  a.reset();
  EXPECT_EQ(Assets().UnloadUnusedAssets(), 1u);
  EXPECT_EQ(Assets().cachedAssetCount(), 0u);
  EXPECT_EQ(Assets().UnloadUnusedAssets(), 0u);
  // A dropped asset isn't lost: asking again reads the file anew.
  const auto again = Assets().LoadSprite("Images/Raw/a.png");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->width(), 1);
  (void)before;
}

TEST_F(AssetSystemTest, AudioClipsKnowTheLengthOfAWav) {
  // 8 kHz, mono, 16-bit: 16000 bytes a second; 4000 bytes of samples = 0.25 s.
  std::string wav = "RIFF" + std::string(4, '\0') + "WAVE";
  wav += std::string("fmt ") + std::string("\x10\0\0\0", 4);
  wav += std::string("\x01\0\x01\0", 4) + std::string("\x40\x1f\0\0", 4) + std::string("\x80\x3e\0\0", 4) +
         std::string("\x02\0\x10\0", 4);
  // The data size is stored low byte first: a0 0f is 0x0fa0, or 4000 bytes, and 4000 / 16000 gives
  // the 0.25 seconds expected below.
  wav += std::string("data") + std::string("\xa0\x0f\0\0", 4) + std::string(4000, '\0');
  Write("Audios/Se/se_register.wav", wav);
  Write("Audios/Bgm/bgm_home.mp3", "ID3");

  const auto se = Assets().LoadAudioClip("Audios/Se/se_register.wav");
  ASSERT_NE(se, nullptr);
  EXPECT_EQ(se->name(), "se_register");
  EXPECT_EQ(se->address(), "Audios/Se/se_register.wav");
  ASSERT_TRUE(se->duration().has_value());
  EXPECT_DOUBLE_EQ(*se->duration(), 0.25);

  const auto bgm = Assets().Load<AudioClip>("Audios/Bgm/bgm_home.mp3");
  ASSERT_NE(bgm, nullptr);
  // A clip whose length can't be told still loads; its duration is empty, so callers must check
  // before reading it.
  EXPECT_FALSE(bgm->duration().has_value());
}

TEST_F(AssetSystemTest, TemplatesComeFromTheEngineRegistry) {
  // No file is written for this address: templates come from a registered function that builds the
  // object.
  engine().templates().Register("Prefabs/MessageWindow.prefab",
                                [] { return GameObject::CreateDetached("MessageWindow"); });
  const GameObject* window = Assets().LoadTemplate("Prefabs/MessageWindow.prefab");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->name(), "MessageWindow");
  // The second load returns the same object, so a change made to a loaded template would be seen
  // by later users of it.
  EXPECT_EQ(Assets().LoadTemplate("Prefabs/MessageWindow.prefab"), window);  // built once
  EXPECT_EQ(Assets().LoadTemplate("Prefabs/Nothing.prefab"), nullptr);
}

}  // namespace
}  // namespace engine::testing
