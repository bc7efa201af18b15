/*
 * Rebuilds a row of one-character labels under its object from the stored text. Generate clears
 * the old children and list first, so calling it again replaces the row; without a prefab the row
 * stays empty.
 */
#include "foundation/effects/SplitLabelGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Utf8.h"

namespace Korvane::Vellicor {

// Destruction has to be immediate, because the loop ends only when childCount falls to 0. Children
// that Generate did not make go too.
void SplitLabelGenerator::RemoveAllChildren() {
    while (transform()->childCount() > 0) engine::DestroyImmediate(transform()->GetChild(0)->gameObject());
}

void SplitLabelGenerator::Generate() {
    RemoveAllChildren();
    _labels.clear();
    if (!_labelPrefab) return;
    // One label per character, not per byte: the texts are Japanese too.
    const std::u32string chars = engine::utf8::Decode(_text);
    const float n = static_cast<float>(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) {
        engine::Label* label = engine::Instantiate(*_labelPrefab, transform(), false);
        label->SetText(engine::utf8::Encode(std::u32string(1, chars[i])));
        // Centres the row about x = 0: three characters at interval 40 land on -40, 0 and 40.
        label->transform()->SetLocalPosition({_interval * (n - 1) * -0.5f + _interval * static_cast<float>(i), 0, 0});
        _labels.emplace_back(label);
    }
}

} // namespace Korvane::Vellicor
