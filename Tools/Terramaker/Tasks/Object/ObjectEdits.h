#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/Map/MapGeometry.h"

#include <functional>

class IKelmoraObjectMap;

namespace terramaker
{
class DefaultNameTable;

// What the object panel's tools do to a scenario, through the editor's
// visitors only, without the map display: the tools check with mode 0
// (which chooses their cursor) and change with mode 1, then show what
// changed. A Place function in mode 1 also gives the new object what its
// kind needs (names, a potion, a guard and a prize, a facing).

// The element a click picks at a cell: the first of the plan's elements
// there that is not a road, else the last road; invalid where none stands.
CKelmoraID PickElementAt(const IKelmoraObjectMap* map, const MapPosition& cell);
// The same, with a stack standing in a city giving the city.
CKelmoraID PickObjectAt(const IKelmoraObjectMap* map, const MapPosition& cell);

// A bag holding one healing potion; on water it takes the water bag's
// picture instead of landImage.
bool PlaceBag(IKelmoraObjectMap* map, const MapPosition& cell, const char* landImage, int mode);
// A village named from the table (when given).
bool PlaceVillage(IKelmoraObjectMap* map, const MapPosition& cell, const DefaultNameTable* names, int mode);
bool PlaceRoad(IKelmoraObjectMap* map, const MapPosition& cell, int mode);
// A ruin guarded by one unit of GuardUnitType, named from the table, whose
// prize is 100 gold and no item. The check gives the normal picture for both.
bool PlaceRuin(IKelmoraObjectMap* map, const MapPosition& cell, const char* normalImage,
               const char* lootedImage, const DefaultNameTable* names, int mode);
bool PlaceSite(IKelmoraObjectMap* map, const LSiteCategory& kind, const MapPosition& cell, const char* image,
               const DefaultNameTable* names, int mode);
enum class StackPlacement
{
  kPlaced,
  kRefused,
  // The scenario holds kMaxStacks stacks already: nothing changed.
  kLimit,
};
inline constexpr int kMaxStacks = 200;
// A neutral stack of the leader type facing 0, 7 or 6 at random.
StackPlacement PlaceStack(IKelmoraObjectMap* map, const CKelmoraID& leaderType, const MapPosition& cell,
                          int mode);
bool PlaceCrystal(IKelmoraObjectMap* map, const LResourceType& resource, const MapPosition& cell, int mode);
bool PlaceLandmark(IKelmoraObjectMap* map, const CKelmoraID& landmarkType, const MapPosition& cell, int mode);
// A new player of the race's warrior lord with its capital at the cell.
bool PlaceCapital(IKelmoraObjectMap* map, const LRaceCategory& race, const MapPosition& cell, int mode);

// The first unit type of the game's table that is a soldier but no stack
// leader and belongs to no race; invalid when none.
CKelmoraID GuardUnitType();
// The first raceless soldier that leads stacks with a leadership of at most
// 4, else the first raceless stack-leading soldier; invalid when none.
CKelmoraID NewStackLeaderType();

// Moves a picked object (a city with the stack inside it) so that its first
// cell is the cell. A bag moved onto water takes the water bag's picture and
// one moved from water onto land landImage. Roads, tombs and rods do not move.
bool MoveObject(IKelmoraObjectMap* map, const CKelmoraID& id, const MapPosition& cell, const char* landImage,
                int mode);

// What the erase tool does with a picked object, by its class.
enum class EraseKind
{
  kLandmark,
  kVillage,
  kStack,
  kBag,
  kRoad,
  kSite,
  kRuin,
  kCrystal,
  kOther,
};
EraseKind EraseKindOf(const IKelmoraObjectMap* map, const CKelmoraID& id);
// The text identifier that names the kind in the erase question.
const char* EraseKindText(EraseKind kind);
// Checks, then runs beforeChange (the tool takes the object's images away)
// and erases. A village's visiting stack and garrison go first, even when the
// village's own check then refuses. Capitals, tombs and rods stay.
bool EraseObject(IKelmoraObjectMap* map, const CKelmoraID& id,
                 const std::function<void()>& beforeChange = {});

// The property dialog an object opens with the properties tool.
enum class ObjectDialog
{
  kNone,
  kBag,
  kStack,
  kVillage,
  kCapital,
  kMerchant,
  kMageTower,
  kTrainer,
  kMercenaries,
  kRuin,
};
ObjectDialog ObjectDialogOf(const IKelmoraObjectMap* map, const CKelmoraID& id);
}
