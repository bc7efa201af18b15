#pragma once

#include "engine/tween/TweenHandle.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Utility {

// A quick pop: the object jumps to 1.4 times its size and shrinks back to 1 in 0.1 s.
class TransformPopper : public CustomMonoBehaviour {
public:
    void Pop();
    void SetPopOnEnable(bool on) { _popOnEnable = on; }

protected:
    void OnEnable() override {
        if (_popOnEnable) Pop();
    }

private:
    bool _popOnEnable = false;
    engine::TweenHandle _checkTween;
};

} // namespace Korvane::Scripts::Utility
