/*
 * An empty message: it carries no data, its type is the signal.
 */
#pragma once

namespace Korvane::Scripts::Scenes::_02_Collecting::PartySelect {

struct PartySelectTouchIndicatorRequestMessage {};

} // namespace Korvane::Scripts::Scenes::_02_Collecting::PartySelect
