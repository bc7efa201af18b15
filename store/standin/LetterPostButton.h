#pragma once

#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store::StandIn {

// Stand-in until the letters arrive. The store scene creates one at the letter post's place and
// hands it to its manager, which asks IsWindowOpened before a modal result or bonus dialog and
// calls ShowIfNeeded after a rank-up. No letter window exists yet, so none is ever open.
class LetterPostButton : public CustomMonoBehaviour {
public:
    LetterPostButton() = default;
    LetterPostButton(const LetterPostButton&) = default;

    bool IsWindowOpened() const { return false; }
    void ShowIfNeeded() {}
};

} // namespace Korvane::Scripts::Scenes::Store::StandIn
