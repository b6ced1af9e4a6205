/*
 * Turns the results of a rule into what the clients receive. A rule gathers the identifiers of
 * everything it touched in one set, with AddContainer and AddPlayerFog helping to fill it, and
 * then passes that set to one of the senders. Cells are converted to points on the way out.
 */
#include "Server/Actions/ActionCommands.h"

#include "Client/Commands/CCmdTerrainChangeMsg.h"
#include "Client/Commands/CCmdUpdateObjMsg.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Server/Logic/CKelServerLogic.h"

ky_vector<POINT> ToPoints(const std::vector<MapPosition>& cells)
{
  ky_vector<POINT> points;
  for (const MapPosition& cell : cells)
  {
    points.push_back(ToPoint(cell));
  }
  return points;
}

POINT ToPoint(const MapPosition& cell)
{
  return POINT{cell.x, cell.y};
}

CKelmoraID ContainerId(const IKelmoraObjectMap* map, int container)
{
  const CKelmoraScenario* root = GetScenarioRoot(map);
  const CKelmoraID* id = root != nullptr ? root->GetContainerId(container) : nullptr;
  // The default identifier stands for "no such container", and AddContainer relies on its being
  // invalid to leave the set alone.
  return id != nullptr ? *id : CKelmoraID();
}

void AddContainer(const IKelmoraObjectMap* map, int container, ChangedIds* ids)
{
  const CKelmoraID id = ContainerId(map, container);
  if (id.IsValid())
  {
    ids->Insert(id);
  }
}

void AddPlayerFog(const IKelmoraObjectMap* map, const CKelmoraID& player, ChangedIds* ids)
{
  const CKelPlayer* owner = FindObjectAs<CKelPlayer>(map, &player);
  // An unknown player or one without a fog map adds nothing, so callers need not test first.
  if (owner != nullptr && owner->GetFogId() != nullptr)
  {
    ids->Insert(*owner->GetFogId());
  }
}

void SendUpdate(CKelServerLogic* logic, const ChangedIds& changed)
{
  CCmdUpdateObjMsg update;
  update.AddObjects(changed, true);
  logic->SendToPlayers(update);
  // The same set goes out twice, first named in the command and then as the refresh.
  logic->SendRefresh(changed, 0);
}

void SendTerrainChange(CKelServerLogic* logic, const std::vector<MapPosition>& cells,
                       const LTerrainCategory& terrain, const MapPosition& centre, const CKelmoraID* player,
                       const ChangedIds& touched)
{
  CCmdTerrainChangeMsg change(ToPoints(cells), terrain, ToPoint(centre), player);
  change.AddObjects(touched, true);
  logic->SendToPlayers(change);
}
