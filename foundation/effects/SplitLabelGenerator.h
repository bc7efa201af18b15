#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Vellicor {

// A template tool: lays out one label per character of a text in a row centred on its object.
class SplitLabelGenerator : public CustomMonoBehaviour {
public:
    void Generate();
    void RemoveAllChildren();

    void Set(std::string text, float interval, engine::Label* labelPrefab) {
        _text = std::move(text);
        _interval = interval;
        _labelPrefab = labelPrefab;
    }
    const std::vector<engine::Ref<engine::Label>>& labels() const { return _labels; }

private:
    std::string _text;
    float _interval = 0;
    engine::Ref<engine::Label> _labelPrefab;
    std::vector<engine::Ref<engine::Label>> _labels;
};

} // namespace Korvane::Vellicor
