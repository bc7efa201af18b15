/*
 * Checks how Material stores named values and when a renderer uses a shared material or one of its
 * own. sharedMaterial() hands out whatever the renderer uses now, while the first material() call
 * replaces a shared one with a private copy. Most checks compare pointers, since what matters is
 * who sees a later change.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

class MaterialTest : public engine::testing::EngineFixture {};

TEST_F(MaterialTest, KeepsNamedPropertiesByKind) {
  Material m("Badge");
  EXPECT_FALSE(m.HasProperty("_ShineLocation"));
  // Reading a property that was never set gives a default and not an error: 0 for a float, white
  // for the colour.
  EXPECT_EQ(m.GetFloat("_ShineLocation"), 0.f);
  EXPECT_EQ(m.color(), Color::white());
  m.SetFloat("_ShineLocation", 0.25f);
  // The ID addresses the same property as the name, so this replaces the 0.25 set before.
  m.SetFloat(Material::PropertyToID("_ShineLocation"), 0.5f);
  m.SetVector("_Dir", {1, 2, 3, 4});
  m.SetColor(Color(1, 0, 0, 0.5f));
  m.SetMainTextureOffset({0.25f, -0.5f});
  EXPECT_EQ(m.GetFloat("_ShineLocation"), 0.5f);
  EXPECT_EQ(m.GetVector("_Dir"), (Vector4{1, 2, 3, 4}));
  // SetColor and SetMainTextureOffset without a name write to "_Color" and "_MainTex", so both
  // ways of reading must agree.
  EXPECT_EQ(m.GetColor("_Color"), Color(1, 0, 0, 0.5f));
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0.25f, -0.5f));
  EXPECT_TRUE(m.HasProperty("_Dir"));
  EXPECT_EQ(Material::PropertyToID("_Dir"), Material::PropertyToID("_Dir"));
  EXPECT_NE(Material::PropertyToID("_Dir"), Material::PropertyToID("_Brightness"));
}

TEST_F(MaterialTest, MaterialMakesOneCopyPerRendererAndSharedMaterialNone) {
  auto shared = std::make_shared<Material>("Scroll");
  auto* a = GameObject::Create("a")->AddComponent<SpriteRenderer>();
  auto* b = GameObject::Create("b")->AddComponent<SpriteRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  EXPECT_EQ(a->sharedMaterial(), shared);

  // This call has a side effect: it swaps the renderer's material for a copy, which is why
  // sharedMaterial() returns the copy from here on.
  auto own = a->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(a->material(), own) << "the copy is made once";
  EXPECT_EQ(a->sharedMaterial(), own) << "the copy is now what the renderer uses";
  EXPECT_EQ(own->name(), "Scroll (Instance)");

  own->SetMainTextureOffset({0.5f, 0});
  EXPECT_EQ(shared->mainTextureOffset(), Vector2::zero());
  EXPECT_EQ(b->sharedMaterial(), shared);
  // A change to the shared material reaches b, which still uses it, but not a's copy, which was
  // made earlier.
  shared->SetFloat("_Brightness", 1);
  EXPECT_EQ(b->sharedMaterial()->GetFloat("_Brightness"), 1.f);
  EXPECT_EQ(own->GetFloat("_Brightness"), 0.f);
}

TEST_F(MaterialTest, RenderersWithoutMaterialShareTheRunDefault) {
  auto* a = GameObject::Create("a")->AddComponent<SpriteRenderer>();
  auto* b = GameObject::Create("b")->AddComponent<SpriteRenderer>();
  EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
  EXPECT_EQ(a->sharedMaterial(), Renderer::DefaultMaterial());
  // Asking for an own material copies the default one too, so a change through it cannot alter
  // every renderer that has none.
  auto own = a->material();
  EXPECT_NE(own, Renderer::DefaultMaterial());
  EXPECT_EQ(b->sharedMaterial(), Renderer::DefaultMaterial());
}

TEST_F(MaterialTest, InstantiatedCopySharesUntilItAsksForItsOwn) {
  auto* original = GameObject::Create("original")->AddComponent<SpriteRenderer>();
  auto originalOwn = original->material();
  originalOwn->SetFloat("_Brightness", 0.5f);
  GameObject* copyObject = Instantiate(*original->gameObject());
  auto* copy = copyObject->GetComponent<SpriteRenderer>();
  // Instantiating does not copy the material: both renderers point to the one that the original
  // had as its own.
  EXPECT_EQ(copy->sharedMaterial(), originalOwn);
  auto copyOwn = copy->material();
  EXPECT_NE(copyOwn, originalOwn);
  // The copy starts with the values its source has at that moment, and the two part ways
  // afterwards.
  EXPECT_EQ(copyOwn->GetFloat("_Brightness"), 0.5f);
  copyOwn->SetFloat("_Brightness", 1);
  EXPECT_EQ(originalOwn->GetFloat("_Brightness"), 0.5f);
  // The original still owns its material after being instantiated, so no second copy is made for
  // it.
  EXPECT_EQ(original->material(), originalOwn);
}

TEST_F(MaterialTest, AssignedMaterialIsUsedAsTheRenderersOwn) {
  auto* r = GameObject::Create("r")->AddComponent<SpriteRenderer>();
  auto m = std::make_shared<Material>("Mine");
  r->SetMaterial(m);
  EXPECT_EQ(r->material(), m);
  // The pointer is the same as before, yet assigning it as shared ends the ownership that
  // SetMaterial gave.
  r->SetSharedMaterial(m);
  EXPECT_NE(r->material(), m) << "a shared assignment is copied on first material() access";
}

}  // namespace
