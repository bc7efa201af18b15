/*
 * Coin kinds, whose numbers also set their order as map keys.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Store::Coins {

enum class SalesCoinType : int { Bronze = 0, Silver = 1, Gold = 2 };

} // namespace Korvane::Scripts::Scenes::Store::Coins
