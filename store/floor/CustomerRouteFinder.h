#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store {

// Builds the walkers' routes from the store's fixed points, scattered a little so that customers
// do not walk in single file. Every route is a new list.
class CustomerRouteFinder : public CustomMonoBehaviour {
public:
    using TablePointSource = std::function<engine::Vector3(int tableId)>;

    // Scene wiring: the street ends, the doors, the two table-front rows and where each table
    // stands (the sales tables' own world positions).
    void SetPoints(engine::Transform* rightExitPoint, engine::Transform* leftExitPoint,
                   engine::Transform* shopEnterPoint, engine::Transform* shopExitPoint,
                   engine::Transform* tableFrontPoint1, engine::Transform* tableFrontPoint2);
    void SetTablePointSource(TablePointSource tablePoint) { _tablePoint = std::move(tablePoint); }

    float GetTableFrontPointY(int tableId) const;
    std::vector<engine::Vector3> FindEnterRoute(int tableId) const;
    std::vector<engine::Vector3> FindTableRoute(int tableId) const;
    std::vector<engine::Vector3> FindCalledEnterRoute(int tableId, float currentY) const;
    std::vector<engine::Vector3> FindExitRoute(int tableId) const;
    std::vector<engine::Vector3> FindThroughRoute() const;

private:
    static engine::Vector3 Of(const engine::Ref<engine::Transform>& t);

    TablePointSource _tablePoint;
    engine::Ref<engine::Transform> _rightExitPoint;
    engine::Ref<engine::Transform> _leftExitPoint;
    engine::Ref<engine::Transform> _shopEnterPoint;
    engine::Ref<engine::Transform> _shopExitPoint;
    engine::Ref<engine::Transform> _tableFrontPoint1;
    engine::Ref<engine::Transform> _tableFrontPoint2;
};

} // namespace Korvane::Scripts::Scenes::Store
