/*
 * Turns the fixed points of the store into point lists for entering, reaching a table, leaving and
 * passing by. Each list is drawn afresh from random offsets and, where a street end is needed, a
 * coin flip. One offset is reused for neighbouring points, which keeps the legs between them
 * straight instead of slanted.
 */
#include "store/floor/CustomerRouteFinder.h"

#include "data/rules/Random.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Common::Random;

constexpr float XScatter = 20.0f;
constexpr float EntryYScatter = 30.0f;
constexpr float StreetYScatter = 50.0f;

float Scatter(float range) { return Random::MakeValueAround(0.0f, range, Random::Category::Common); }
bool Coin() { return Random::Judge(0.5f, Random::Category::Common); }

} // namespace

void CustomerRouteFinder::SetPoints(engine::Transform* rightExitPoint, engine::Transform* leftExitPoint,
                                    engine::Transform* shopEnterPoint, engine::Transform* shopExitPoint,
                                    engine::Transform* tableFrontPoint1, engine::Transform* tableFrontPoint2) {
    _rightExitPoint = rightExitPoint;
    _leftExitPoint = leftExitPoint;
    _shopEnterPoint = shopEnterPoint;
    _shopExitPoint = shopExitPoint;
    _tableFrontPoint1 = tableFrontPoint1;
    _tableFrontPoint2 = tableFrontPoint2;
}

engine::Vector3 CustomerRouteFinder::Of(const engine::Ref<engine::Transform>& t) {
    // A missing point of the layout reads as the origin rather than crashing a visit.
    return t ? t->position() : engine::Vector3{};
}

float CustomerRouteFinder::GetTableFrontPointY(int tableId) const {
    // Table 6 still uses the first front row, table 7 the second; id 0 falls to the first as well.
    return tableId >= 7 ? Of(_tableFrontPoint2).y : Of(_tableFrontPoint1).y;
}

std::vector<engine::Vector3> CustomerRouteFinder::FindEnterRoute(int tableId) const {
    const float sx = Scatter(XScatter);
    const float sy = Scatter(EntryYScatter);
    const engine::Vector3 s = Coin() ? Of(_rightExitPoint) : Of(_leftExitPoint);
    const engine::Vector3 e = Of(_shopEnterPoint);
    // The door and the table-front point share e.x + sx, so the walk in is vertical: a door at x
    // 100 with an offset of 10 puts both at 110.
    return {{s.x, s.y + sy, s.z}, {e.x + sx, e.y + sy, e.z}, {e.x + sx, GetTableFrontPointY(tableId), 0.0f}};
}

std::vector<engine::Vector3> CustomerRouteFinder::FindTableRoute(int tableId) const {
    const engine::Vector3 table = _tablePoint ? _tablePoint(tableId) : engine::Vector3{};
    // Only x comes from the table; y is the front row's, so the walker stops before the table and
    // not on it.
    return {{table.x, GetTableFrontPointY(tableId), 0.0f}};
}

std::vector<engine::Vector3> CustomerRouteFinder::FindCalledEnterRoute(int tableId, float currentY) const {
    const float sx = Scatter(XScatter);
    const engine::Vector3 e = Of(_shopEnterPoint);
    // Starts level at the walker's present height, then turns in at the door's x.
    return {{e.x + sx, currentY, e.z}, {e.x + sx, GetTableFrontPointY(tableId), 0.0f}};
}

std::vector<engine::Vector3> CustomerRouteFinder::FindExitRoute(int tableId) const {
    const float sx = Scatter(XScatter);
    const float sy = Scatter(StreetYScatter);
    const engine::Vector3 l = Coin() ? Of(_leftExitPoint) : Of(_rightExitPoint);
    const engine::Vector3 x = Of(_shopExitPoint);
    // The side is flipped anew, so a customer may leave by the end it did not come from.
    return {{x.x + sx, GetTableFrontPointY(tableId), 0.0f}, {x.x + sx, x.y + sy, x.z}, {l.x, l.y + sy, l.z}};
}

std::vector<engine::Vector3> CustomerRouteFinder::FindThroughRoute() const {
    const float sy = Scatter(StreetYScatter);
    // One flip sets both ends, so they are always opposite ones.
    const bool rightToLeft = Coin();
    const engine::Vector3 from = rightToLeft ? Of(_rightExitPoint) : Of(_leftExitPoint);
    const engine::Vector3 to = rightToLeft ? Of(_leftExitPoint) : Of(_rightExitPoint);
    return {{from.x, from.y + sy, from.z}, {to.x, to.y + sy, to.z}};
}

} // namespace Korvane::Scripts::Scenes::Store
