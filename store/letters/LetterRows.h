#pragma once

#include <string>

#include "data/master/ItemData.h"
#include "data/master/LetterCustomerData.h"
#include "data/master/LetterData.h"

namespace Korvane::Scripts::Scenes::Store::LetterRows {

// The letter's sender and requested item, or null when a save or sheet from elsewhere names a row
// the tables lack: the letter then shows without them.
const MasterData::LetterCustomerData* Sender(const MasterData::LetterData& letter);
const MasterData::ItemData* RequestedItem(const MasterData::LetterData& letter);
// The letter text with the requested item, written in square brackets, in orange.
std::string Highlighted(const std::string& message);
// Reports the missing rows of the letter to the runtime's error log.
void ReportMissingRows(const MasterData::LetterData& letter, const char* where);

} // namespace Korvane::Scripts::Scenes::Store::LetterRows
