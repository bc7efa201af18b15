#pragma once

#include "store/letters/LetterCellList.h"

namespace Korvane::Scripts::Scenes::Store {

// The answered letters, in table order.
class LetterRecordList : public LetterCellList {
public:
    LetterRecordList() = default;
    LetterRecordList(const LetterRecordList&) = default;

    void Reload();
};

} // namespace Korvane::Scripts::Scenes::Store
