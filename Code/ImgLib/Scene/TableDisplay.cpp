/*
 * Turns a city, stack or landmark into a list of records, each an image name with the layer it
 * belongs on; drawing is left to whoever reads the list. The public functions clear the list, take
 * a name from the image tables, check it and append the main picture first, then flags, marks and
 * shields. They return as soon as a needed piece is missing, so a list can be empty or stop part
 * of the way. The viewer decides what is added: invisible stacks are for their owner, objective
 * marks for everyone else, and a null viewer gets both. ShowStack builds on ShowStackFigure and
 * depends on the order of its records.
 */
#include "ImgLib/Scene/TableDisplay.h"

#include "Data/Races/TRaceType.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Tables/CapitalImg.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Tables/LandmarkImg.h"
#include "ImgLib/Tables/RaceFortImg.h"
#include "ImgLib/Tables/StackImg.h"
#include "ImgLib/Tables/TownImgTable.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"

#include <cstddef>

namespace
{
constexpr int kShadowCategory = 15;

bool IsValid(const CImgID& name)
{
  return IsValidImageName(name.c_str());
}

// The viewer's own object; with no viewer nothing is.
bool IsViewers(const CKelmoraID* owner, const CKelmoraID* viewer)
{
  return viewer != nullptr && CKelmoraID::Equal(owner, viewer);
}

// Differs from IsViewers only when there is no viewer: everything is then seen in full although
// nothing is the viewer's own.
bool SeenInFull(const CKelmoraID* owner, const CKelmoraID* viewer)
{
  return viewer == nullptr || IsViewers(owner, viewer);
}

const LRaceCategory* RaceOf(const TRaceType* race)
{
  return race != nullptr ? &race->GetCategory() : nullptr;
}

// Answers false as well when the map, the element's position or the ground of its cell cannot be
// had, so such a stack is drawn as standing on land.
bool OnWater(const IMapElement& element, const IKelmoraObjectMap* objectMap)
{
  const CKelmoraMap* map = GetKelmoraMap(objectMap);
  LGroundCategory ground;
  return map != nullptr && element.GetPosition() != nullptr &&
         map->GetGround(&ground, *element.GetPosition(), objectMap) && ground == LGroundCategory::L_WATER;
}

// The record keeps the layer's address, so pass only layers that outlive the list, as the
// LIsoLayer constants do.
void AddName(DisplayList& list, const CImgID& name, const CIsoLayer& layer)
{
  list.emplace_back(name, &layer);
}

void AddNamed(DisplayList& list, const char* text, const CIsoLayer& layer)
{
  CImgID name;
  SetImageNameUpper(name, text);
  list.emplace_back(name, &layer);
}

// The shield of the stack inside a city, and its objective mark sized by
// the city.
void AddStackShield(DisplayList& list, const CFortification& city, bool capital, const ImgData& tables,
                    const IKelmoraObjectMap* objectMap, const CKelmoraID* viewer)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(objectMap, city.GetStackId());
  // Returning here also skips the objective mark below, which would otherwise give away an
  // invisible stack to other players.
  if (stack == nullptr || (stack->IsInvisible() && !SeenInFull(stack->GetOwnerId(), viewer)))
    return;
  CImgID name;
  if (stack->GetOwnerId() != nullptr)
  {
    // The race picks the shield of an owned stack, from the capital or the village set. Without a
    // race neither set is asked, and the name is left to the check below.
    const LRaceCategory* race = RaceOf(GetStackRaceType(stack, objectMap));
    if (race != nullptr && capital)
      tables.GetRaceForts().GetCapitalStackImage(name, *race);
    else if (race != nullptr)
      tables.GetRaceForts().GetVillageStackImage(name, *race);
    if (!IsValid(name))
      return;
  }
  else
  {
    RaceFortImg::GetNoOwnerImage(name);
  }
  AddName(list, name, LIsoLayer::SHIELDS);
  if (stack->IsObjective() && !IsViewers(stack->GetOwnerId(), viewer))
    AddObjectiveSymbol(list, city);
}

// Whether the stack sails: a fallen leader of an owned stack on water
// always does; otherwise a leader that walks plain, forest and water never
// does, and any other does on water.
bool IsOnBoat(const CKelStack& stack, const CKelUnit& leader, const IKelmoraObjectMap* objectMap)
{
  if (!leader.IsAlive() && stack.GetOwnerId() != nullptr)
    return OnWater(stack, objectMap);
  const IUsStackLeader* type = CastToStackLeader(leader.GetUnitType());
  // All three abilities are needed. A living leader that has plain and water but not forest still
  // gets a boat on water, and so does one whose type cannot be cast to a stack leader.
  const bool walksEverywhere = type != nullptr && type->HasMoveAbility(&LGroundCategory::L_PLAIN) &&
                               type->HasMoveAbility(&LGroundCategory::L_FOREST) &&
                               type->HasMoveAbility(&LGroundCategory::L_WATER);
  return !walksEverywhere && OnWater(stack, objectMap);
}

const char* StackImageName(CImgID& name, const CKelStack& stack, const CKelUnit& leader,
                           const StackImg& images, const IKelmoraObjectMap* objectMap)
{
  const LRaceCategory* race = RaceOf(GetStackRaceType(&stack, objectMap));
  const IUsUnit* type = leader.GetUnitType();
  // A leader without a type or type id is looked up under a default id, so no null is dereferenced
  // here.
  const CKelmoraID typeId = type != nullptr && type->GetId() != nullptr ? *type->GetId() : CKelmoraID();
  // The order of the cases matters: the boat wins over any figure, then a living leader or an
  // ownerless stack shows the leader's own figure. What is left is an owned stack with a fallen
  // leader on land, which gets the race's figure.
  if (IsOnBoat(stack, leader, objectMap))
    return StackImg::GetBoatImage(name, race, stack.GetFacing());
  if (leader.IsAlive() || stack.GetOwnerId() == nullptr)
    return images.GetStoppedImage(name, typeId, stack.GetFacing());
  return images.GetRaceStackImage(name, race, typeId, stack.GetFacing(), false);
}
}

void ShowCapital(DisplayList& list, const CCapital* capital, const IKelmoraObjectMap* objectMap,
                 const CKelmoraID* viewer)
{
  list.clear();
  const SmartPtr<ImgData> tables = ImgData::Get();
  // A null capital gives a null race, so the one test below covers both before the capital is
  // used.
  const LRaceCategory* race =
      capital != nullptr ? RaceOf(GetFortificationRaceType(capital, objectMap)) : nullptr;
  if (race == nullptr || !tables)
    return;
  CImgID name;
  tables->GetCapitals().GetImage(name, *race);
  if (!IsValid(name))
    return;
  AddName(list, name, LIsoLayer::CAPITALS);
  if (capital->IsObjective() && !IsViewers(capital->GetOwnerId(), viewer))
    AddObjectiveSymbol(list, *capital);
  if (capital->GetStackId() != nullptr)
    AddStackShield(list, *capital, true, *tables, objectMap, viewer);
}

void ShowVillage(DisplayList& list, const CKelVillage* village, const IKelmoraObjectMap* objectMap,
                 const CKelmoraID* viewer)
{
  list.clear();
  const SmartPtr<ImgData> tables = ImgData::Get();
  if (village == nullptr || !tables)
    return;
  CImgID name;
  tables->GetTowns().GetImage(name, village->GetVillageSize());
  if (!IsValid(name))
    return;
  AddName(list, name, LIsoLayer::VILLAGES);
  if (village->GetOwnerId() != nullptr)
  {
    // An owned village whose flag cannot be named ends with its town picture alone, without mark
    // or shield. An ownerless village skips the flag and goes on to both.
    const LRaceCategory* race = RaceOf(GetFortificationRaceType(village, objectMap));
    CImgID flag;
    if (race != nullptr)
      tables->GetRaceForts().GetOwnerImage(flag, *race);
    if (!IsValid(flag))
      return;
    AddName(list, flag, LIsoLayer::FLAGS);
  }
  if (village->IsObjective() && !IsViewers(village->GetOwnerId(), viewer))
    AddObjectiveSymbol(list, *village);
  if (village->GetStackId() != nullptr)
    AddStackShield(list, *village, false, *tables, objectMap, viewer);
}

void ShowStack(DisplayList& list, const CKelStack* stack, const IKelmoraObjectMap* objectMap,
               const CKelmoraID* viewer)
{
  list.clear();
  // A stack inside something has no figure of its own on the map; for a city, AddStackShield shows
  // it instead.
  if (stack == nullptr || stack->GetInsideId() != nullptr)
    return;
  ShowStackFigure(list, stack, objectMap, viewer);
  // The objective's mark follows the figure and its shadow.
  constexpr std::size_t kFigureRecords = 2;
  // The figure yields either no records or at least its shadow and picture, so two records mean
  // that it is shown. The mark goes in at index 2, before the owner's marks: for an invisible
  // stack without a viewer the order is shadow, figure, GSYN0208, GSYN0508.
  if (list.size() >= kFigureRecords && stack->IsObjective() && !IsViewers(stack->GetOwnerId(), viewer))
  {
    CImgID mark;
    SetImageNameUpper(mark, "GSYN0208");
    list.emplace(list.begin() + static_cast<std::ptrdiff_t>(kFigureRecords), mark, &LIsoLayer::SYM_OBJECTIVE);
  }
}

void ShowStackFigure(DisplayList& list, const CKelStack* stack, const IKelmoraObjectMap* objectMap,
                     const CKelmoraID* viewer)
{
  list.clear();
  const SmartPtr<ImgData> tables = ImgData::Get();
  if (stack == nullptr || !tables)
    return;
  const bool seenInFull = SeenInFull(stack->GetOwnerId(), viewer);
  if (stack->IsInvisible() && !seenInFull)
    return;
  const CKelUnit* leader = FindObjectAs<CKelUnit>(objectMap, stack->GetLeaderId());
  if (leader == nullptr)
    return;
  CImgID name;
  StackImageName(name, *stack, *leader, tables->GetStacks(), objectMap);
  if (!IsValid(name))
    return;
  CImgID shadow;
  const char* text = name.c_str();
  // The shadow's name is the figure's name with its category replaced by 15 and the other parts
  // kept, so the figure's name must be valid before it is taken apart.
  BuildImageName(shadow, GetImageNamePrefix(text), kShadowCategory, GetImageNameRace(text),
                 GetImageNameNumber(text), GetImageNameVariant(text));
  AddName(list, shadow, LIsoLayer::STACKS_SHADOW);
  AddName(list, name, LIsoLayer::STACKS);
  // Other players get the shadow and figure only; the marks below tell what just the owner, or a
  // display without a viewer, may know.
  if (!seenInFull)
    return;
  if (stack->IsInvisible())
    AddNamed(list, "GSYN0508", LIsoLayer::SYM_INVISIBLE);
  if (stack->IsLeaderIllusion(objectMap))
    AddNamed(list, "GSYN0608", LIsoLayer::SYM_INVISIBLE);
}

void ShowLandmark(DisplayList& list, const CKelLandmark* landmark, const IKelmoraObjectMap*,
                  const CKelmoraID*)
{
  list.clear();
  const SmartPtr<ImgData> tables = ImgData::Get();
  if (landmark == nullptr || landmark->GetTypeId() == nullptr || !tables)
    return;
  const LandmarkImg& images = tables->GetLandmarks();
  CImgID name;
  images.GetImage(name, *landmark->GetTypeId());
  // A landmark without a valid picture leaves the list empty. Ground landmarks go on a layer of
  // their own, apart from the other landmarks.
  if (IsValid(name))
    AddName(list, name,
            images.IsGround(*landmark->GetTypeId()) ? LIsoLayer::LMARK_GROUND : LIsoLayer::LANDMARKS);
}
