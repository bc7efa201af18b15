/*
 * Builds a picture catalogue that turns its own pages. A list of titles and sprite names is made
 * first; each entry becomes a root object with its sprites laid out in rows, and a pager component
 * keeps one root active at a time. All pages are created up front and then merely switched on and
 * off. The pager needs its title and at least one page before its first Show.
 */
#include "app/ArtSheetScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/SpriteManager.h"

using namespace engine;
using Korvane::Scripts::Utility::SpriteManager;

namespace app {

namespace {

// World units with the origin in the middle and y upwards: the frame runs from -360 to 360 across
// and from -640 to 640 in height. Top lies just under the title band, whose lower edge is at 604 -
// 32 = 572.
constexpr float Width = 720, Height = 1280, Top = 560, Gap = 8;

struct Page {
  std::string title;
  std::vector<std::string> names;
};

// Both ends are included: 41 to 79 gives 39 names, 2 to 2 gives one, and a from above to gives an
// empty list.
std::vector<std::string> Numbered(const std::string& prefix, int from, int to, const std::string& suffix = "") {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i) + suffix);
  return out;
}

// The order of the pushes is the order on screen. The list comes to 14 pages, so one full round
// lasts 14 * 60 = 840 frames.
std::vector<Page> Pages() {
  static const int characters[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 31, 32, 33};
  static const char* directions[] = {"down", "left", "up", "right"};
  std::vector<Page> pages;
  // Walkers: every character in its four directions, nine to a page.
  for (int first = 0; first < 25; first += 9) {
    Page p{"Walkers", {}};
    // Pages start at 0, 9 and 18; min cuts the last one to 25 - 18 = 7 characters, or 28 names.
    // The 25 here and in the loop above is the length of characters and has to change with it.
    for (int k = first; k < std::min(first + 9, 25); ++k)
      for (const char* d : directions) p.names.push_back("chara_" + std::to_string(characters[k]) + "_" + d + "_1");
    pages.push_back(std::move(p));
  }
  Page walk{"Walk cycles: player, adviser", {}};
  // who is a std::string, not a const char*, so that who + d joins text; two plain pointers can't
  // be added. Three walkers, four directions and four frames make 48 names.
  for (const std::string who : {"player_1_", "player_2_", "adviser_"})
    for (const char* d : directions)
      for (int f = 1; f <= 4; ++f) walk.names.push_back(who + d + "_" + std::to_string(f));
  pages.push_back(std::move(walk));
  Page battlers{"Battlers", {}};
  for (int id : {31, 32, 33})
    for (const char* pose : {"right_", "attack_", "guard_", "left_"})
      for (int f = 1; f <= 4; ++f) battlers.names.push_back("battler_" + std::to_string(id) + "_" + pose + std::to_string(f));
  pages.push_back(std::move(battlers));
  // Ids 1 to 31 in pages of 11, starting at 1, 12 and 23; the last page holds 9. The 32 in min is
  // the exclusive end.
  for (int first = 1; first <= 31; first += 11) {
    Page p{"Monsters", {}};
    for (int id = first; id < std::min(first + 11, 32); ++id) p.names.push_back("monster_" + std::to_string(id) + "_idle_1");
    pages.push_back(std::move(p));
  }
  Page poses{"Monster poses", {}};
  for (int id : {1, 5, 20})
    for (const char* pose : {"_idle_1", "_idle_2", "_attack", "_damage"}) poses.names.push_back("monster_" + std::to_string(id) + pose);
  pages.push_back(std::move(poses));
  pages.push_back({"Items", Numbered("item_", 1, 40)});
  pages.push_back({"Items", Numbered("item_", 41, 79)});
  Page store{"Store", Numbered("store_table_", 2, 2)};
  for (const char* metal : {"bronze", "silver", "gold"})
    for (const auto& n : Numbered(std::string("shop_coin_") + metal + "_", 0, 5)) store.names.push_back(n);
  for (const char* c : {"wall", "floor", "mat", "furniture"})
    for (const auto& n : Numbered(std::string("icon_interior_") + c + "_", 1, 6)) store.names.push_back(n);
  pages.push_back(std::move(store));
  Page town{"Town, achievements, battle", Numbered("icon_town_shop_", 1, 4)};
  for (const auto& list : {Numbered("making_tool_", 1, 4), Numbered("icon_achievement_", 1, 5), Numbered("icon_badge_", 1, 6),
                           Numbered("critical_", 1, 3), std::vector<std::string>{"dungeon_box_close", "dungeon_box_open",
                           "damage_effect_1", "damage_effect_2", "emotion_angry", "emotion_laugh", "emotion_shock", "emotion_sweat"}})
    town.names.insert(town.names.end(), list.begin(), list.end());
  pages.push_back(std::move(town));
  pages.push_back({"UI kit", {"logo", "ui_window_frame", "ui_button_primary", "ui_button_secondary", "ui_button_cancel",
                              "ui_button_close", "ui_tab_1", "ui_tab_2", "ui_plate", "ui_balloon", "ui_gauge_frame",
                              "ui_gauge_fill", "ui_new_mark", "icon_friendship_1", "icon_friendship_2", "effect_fever_1",
                              "effect_rank_up_1", "effect_rank_up_3"}});
  return pages;
}

// Lays a page's sprites out in rows at their own size, below the title; a name without a
// sprite keeps a 96-px gap so that it shows as missing.
GameObject* BuildPage(const Page& page) {
  GameObject* root = GameObject::Create(page.title);
  // x and y mark the top left corner of the next sprite, and rowHeight the tallest sprite of the
  // row so far.
  float x = -Width / 2 + Gap, y = Top, rowHeight = 0;
  int order = 0;
  for (const std::string& name : page.names) {
    auto sprite = SpriteManager::GetAtlasSprite(name);
    const float w = sprite ? static_cast<float>(sprite->width()) : 96, h = sprite ? static_cast<float>(sprite->height()) : 96;
    // Starts a new row when the sprite would pass the right margin at 352. Sprites 96 wide advance
    // by 104 from -352, so six fit: the sixth ends at 264, a seventh would end at 368. The row
    // drops by its tallest sprite, which keeps rows of mixed heights apart.
    if (x + w > Width / 2 - Gap) {
      x = -Width / 2 + Gap;
      y -= rowHeight + Gap;
      rowHeight = 0;
    }
    GameObject* go = GameObject::Create(name, root->transform());
    // The cursor is a corner but the position is the sprite's middle, hence half the size to the
    // right and down.
    go->transform()->SetPosition({x + w / 2, y - h / 2, 0});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSortingOrder(++order);
    x += w + Gap;
    rowHeight = std::max(rowHeight, h);
  }
  return root;
}

// Shows one page at a time and moves on by itself after a fixed number of frames.
class ArtSheetPager : public Component {
 public:
  void Add(GameObject* page, Label* title, std::string text) { _pages.push_back({page, title, std::move(text)}); }
  // The index wraps, so the page after the last is the first. Pages must not be empty, or the
  // modulo divides by zero, and the title must be set. SetActive goes to all pages, not just the
  // two that change, because on the first call the freshly built ones still have to be hidden.
  void Show(std::size_t index) {
    _current = index % _pages.size();
    for (std::size_t k = 0; k < _pages.size(); ++k) _pages[k].page->SetActive(k == _current);
    _title->SetText(_pages[_current].text + "  " + std::to_string(_current + 1) + "/" + std::to_string(_pages.size()));
    _shownAt = Time::frameCount();
  }
  void SetTitle(Label* title) { _title = title; }
  void Next() { Show(_current + 1); }
  // Counts frames, not seconds, so the page shown at a given frame doesn't depend on how long
  // frames take.
  void Update() override {
    if (Time::frameCount() - _shownAt >= ArtSheetScene::FramesPerPage) Next();
  }

 private:
  struct Entry {
    GameObject* page;
    Label* title;
    std::string text;
  };
  std::vector<Entry> _pages;
  std::size_t _current = 0;
  Label* _title = nullptr;
  int _shownAt = 0;
};

void Build(Scene&) {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->SetTag(Camera::MainCameraTag);
  camGo->transform()->SetPosition({0, 0, -10});
  auto* camera = camGo->AddComponent<Camera>();
  camera->SetBackgroundColor(Color::FromRgba32(38, 50, 56));

  // The store's wall over its floor, each at its own size: 480 + 800 = the 1280 of the frame.
  GameObject* wall = GameObject::Create("Wall");
  // Centres at 640 - 240 = 400 for the wall and -640 + 400 = -240 for the floor; the two meet at y
  // = 160.
  wall->transform()->SetPosition({0, Height / 2 - 240, 0});
  auto* wallR = wall->AddComponent<SpriteRenderer>();
  wallR->SetSprite(SpriteManager::GetSprite("store_wall_1"));
  wallR->SetSortingLayer(SortingLayer::BG);
  GameObject* floor = GameObject::Create("Floor");
  floor->transform()->SetPosition({0, -Height / 2 + 400, 0});
  auto* floorR = floor->AddComponent<SpriteRenderer>();
  floorR->SetSprite(SpriteManager::GetSprite("store_floor_1"));
  floorR->SetSortingLayer(SortingLayer::BG);

  GameObject* canvasGo = GameObject::Create("Canvas");
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  canvas->SetSortingLayer(SortingLayer::UI);
  auto* band = GameObject::Create("Title Band", canvasGo->transform())->AddComponent<RectTransform>();
  band->SetSizeDelta({720, 64});
  band->SetAnchoredPosition({0, 604});
  band->gameObject()->AddComponent<Image>()->SetColor(Color(0.17f, 0.13f, 0.21f, 0.85f));
  auto* titleRt = GameObject::Create("Title", band)->AddComponent<RectTransform>();
  titleRt->SetSizeDelta({700, 60});
  auto* title = titleRt->gameObject()->AddComponent<Label>();
  title->SetFontSize(34);
  title->SetAlignment(TextAnchor::MiddleCenter);

  // Sits on the camera object rather than on a page, so hiding a page can't stop the pager's own
  // Update.
  auto* pager = camGo->AddComponent<ArtSheetPager>();
  pager->SetTitle(title);
  for (const Page& page : Pages()) pager->Add(BuildPage(page), title, page.title);
  // Comes after the loop, so that all pages are known when the "1/14" of the title is written and
  // the rest are hidden.
  pager->Show(0);
}

}  // namespace

void ArtSheetScene::Register() { SceneManager::RegisterGlobal(Name, Build); }

}  // namespace app
