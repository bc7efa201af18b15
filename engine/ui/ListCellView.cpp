/*
 * Finds the cell's RectTransform through its game object at each call.
 */
#include "engine/ui/ListCellView.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* ListCellView::rectTransform() const { return RectTransform::Of(gameObject()); }

}  // namespace engine
