#pragma once

#include "store/letters/LetterCellList.h"

namespace Korvane::Scripts::Scenes::Store {

// The mailbox: the posted letters not yet answered, oldest first; table order where the posting
// times are equal. A complete line once every letter is answered.
class LetterList : public LetterCellList {
public:
    LetterList() = default;
    LetterList(const LetterList&) = default;

    void Reload();
    engine::GameObject* completeNode() const { return _completeNode.get(); }

protected:
    void Awake() override;
};

} // namespace Korvane::Scripts::Scenes::Store
