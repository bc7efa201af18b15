#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A vertex of a UI mesh: position in the graphic's local space, texture coordinate in the
// sprite (0,0 bottom-left, 1,1 top-right).
struct UiVertex {
  Vector2 position;
  Vector2 uv;
};

// A sprite (or a plain colour when it has none) drawn in its rect.
class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Sliced = 1, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
  // fillOrigin values per method.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  Image() = default;
  Image(const Image&) = default;

  const std::shared_ptr<const Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<const Sprite> s) { _sprite = std::move(s); }
  Type type() const { return _type; }
  void SetType(Type t) { _type = t; }
  FillMethod fillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod m) { _fillMethod = m; }
  int fillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin) { _fillOrigin = origin; }
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }
  bool fillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool on) { _fillClockwise = on; }
  bool preserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool on) { _preserveAspect = on; }

  // Sizes the rect to the sprite's pixel size (anchors collapsed to anchorMin).
  void SetNativeSize();

  // The rect the sprite fills: the local rect, narrowed to the sprite's aspect when preserveAspect.
  Rect GetDrawingRect() const;
  // Triangles (three vertices each) covering what is drawn, for the type, fill and borders.
  std::vector<UiVertex> BuildMesh() const;
  // The same into `out` (replacing what it held), reusing its storage: what a renderer that
  // draws every frame wants.
  void BuildMesh(std::vector<UiVertex>& out) const;

 private:
  std::shared_ptr<const Sprite> _sprite;
  Type _type = Type::Simple;
  FillMethod _fillMethod = FillMethod::Radial360;
  int _fillOrigin = 0;
  float _fillAmount = 1;
  bool _fillClockwise = true;
  bool _preserveAspect = false;
};

}  // namespace engine
