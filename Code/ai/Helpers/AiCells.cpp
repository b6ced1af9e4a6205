/*
 * Compares map cells for the stack actions, by looking up one cell among fixed offsets from
 * another, by matching a stack's fortification corner, or by straight-line distance.
 */
#include "ai/Helpers/AiCells.h"

#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "ai/Player/CAiContext.h"

#include <algorithm>
#include <cmath>

namespace
{
template <std::size_t N>
bool IsOffsetOf(const MapPosition& a, const MapPosition& b, const std::array<MapPosition, N>& offsets)
{
  // The offsets are applied to b, so the order of the arguments matters for the far-side table,
  // which is not symmetric.
  return std::any_of(offsets.begin(), offsets.end(),
                     [&](const MapPosition& offset) { return a == Offset(b, offset); });
}
}

bool IsNeighbourCell(const MapPosition& a, const MapPosition& b)
{
  return IsOffsetOf(a, b, kAiNeighbourOffsets);
}

bool IsFarSideNeighbourCell(const MapPosition& a, const MapPosition& b)
{
  return IsOffsetOf(a, b, kFarSideOffsets);
}

bool IsStackInsideAt(const CAiContext& context, const CKelStack& stack, const MapPosition& cell)
{
  const CKelmoraID* inside = stack.GetInsideId();
  // A stack outside any fortification has no id here and never matches.
  return inside != nullptr && GetFortificationCorner(*inside, context.map) == cell;
}

double AiDistance(const MapPosition& a, const MapPosition& b)
{
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}
