/*
 * Looks up the rows a letter refers to, colours its marked words and reports references that lead
 * nowhere. The lookups ask ContainsData before GetData and return null for an unknown id, which
 * callers use to hide the part concerned.
 */
#include "store/letters/LetterRows.h"

#include <exception>
#include <stdexcept>

#include "data/master/MD.h"
#include "engine/core/Engine.h"

namespace Korvane::Scripts::Scenes::Store::LetterRows {

using MasterData::MD;

const MasterData::LetterCustomerData* Sender(const MasterData::LetterData& letter) {
    const auto& senders = MD::LetterCustomer();
    return senders.ContainsData(letter.LetterCustomerId()) ? &senders.GetData(letter.LetterCustomerId()) : nullptr;
}

const MasterData::ItemData* RequestedItem(const MasterData::LetterData& letter) {
    const auto& items = MD::Item();
    return items.ContainsData(letter.ItemId()) ? &items.GetData(letter.ItemId()) : nullptr;
}

std::string Highlighted(const std::string& message) {
    std::string out;
    // A bracket pair grows the text by 20 characters: tags of 14 and 8 replace 2 brackets. The 32
    // spare cover one pair; more pairs just let the string grow.
    out.reserve(message.size() + 32);
    for (char c : message) {
        // Turns "[Tea] please" into "<color=orange>Tea</color> please". Brackets are replaced one
        // by one and not matched up, so the text must pair them itself.
        if (c == '[') out += "<color=orange>";
        else if (c == ']') out += "</color>";
        else out += c;
    }
    return out;
}

void ReportMissingRows(const MasterData::LetterData& letter, const char* where) {
    std::string missing;
    if (!Sender(letter)) missing += " sender " + std::to_string(letter.LetterCustomerId());
    if (!RequestedItem(letter)) missing += " item " + std::to_string(letter.ItemId());
    if (missing.empty()) return;
    // The exception is made but not thrown, so the caller carries on. With sender 7 and item 12
    // absent, the list after the colon reads " sender 7 item 12".
    engine::ReportError(std::make_exception_ptr(std::runtime_error(
                            "letter " + std::to_string(letter.Id()) + " names rows the tables lack:" + missing +
                            "; it shows without them")),
                        where);
}

} // namespace Korvane::Scripts::Scenes::Store::LetterRows
