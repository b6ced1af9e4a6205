/*
 * Fills one dialog from either a unit on the map or a bare unit type, told apart by the type code
 * in the subject's id. The constructor first saves the places of the face and the text beside it,
 * then drops the controls that do not suit the subject, and only then fills the page. FillUnit and
 * FillType write the face, info and statistics and end in FillAttack, while FillMissing covers a
 * subject without usable data. Abilities are gathered once by FillAbilities and drawn cell by cell
 * in DisplayAbility, which the list box calls back.
 */
#include "Popups/Encyclopedia/Pages/CEncLayoutUnit.h"

#include "Base/Strings/TextHelpers.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Modifiers/CPercent.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CGlobalVariables.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Images/ITransImage.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Texts/TextInk.h"
#include "Popups/Encyclopedia/Pages/EncFaces.h"
#include "Popups/Encyclopedia/Texts/EncUnitTexts.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Units/UnitUpgrades.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Texts/ObjectTexts.h"
#include "Strategic/Texts/UnitTexts.h"
#include "Strategic/Texts/UpgradeBuildings.h"

#include <vector>

namespace
{
// Unit types are identified by this type code; units on the map by theirs.
constexpr int kEncUnitTypeCode = 5;
// DisplayAbility spreads its entries over exactly this many cells, in two runs of three, so the
// number and its formula must change together.
constexpr int kEncAbilityCells = 6;
// An ability's text starts to the right of its icon, which is drawn at the cell's left edge; the
// text for no abilities has no icon to clear.
constexpr int kEncAbilityTextLeft = 44;
constexpr int kEncNoAbilityTextLeft = 15;

IUsUnit* EncGlobalUnitType(const CKelmoraID& typeId)
{
  return FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), typeId);
}

// Gives 0 for a level of 0 or below, before the variables are asked, and also when the variables
// or the level's boost are missing.
int EncBoostPercent(int level)
{
  const CGlobalVariables* variables = LoadedTable(&CGlobalData::GetGlobalVariables);
  const CPercent* boost = variables != nullptr && level > 0 ? variables->GetBattleBoost(level) : nullptr;
  return boost != nullptr ? boost->Get() : 0;
}

void EncDrawCellText(IDisplay* display, const RECT& rect, const char* text)
{
  DrawInkText(display, rect, text);
}
}

CEncLayoutUnit::CEncLayoutUnit(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                               const CKelmoraID& subject, int flags, const CKelmoraID* viewer)
    : IEncLayout(host, rect, &subject, "DLG_R_C_UNIT", objectMap), m_flags(flags)
{
  if (viewer != nullptr)
    m_viewer = *viewer;
  InstallErasers({"TXT_UNIT_INFO", "TXT_LABILITIES", "TXT_STATS", "TXT_ATTACK_INFO", "IMG_UNIT_ICON"});
  // Both places are kept as the dialog first has them, because PlaceFace moves the controls and
  // must measure from the same start on each refill.
  if (CInterface* face = FindControl("IMG_UNIT_ICON"))
    m_faceRect = face->GetRect();
  if (CInterface* info = FindControl("TXT_UNIT_INFO"))
    m_infoRect = info->GetRect();
  // A unit type is looked up in the game data and has no unit behind it; any other subject is
  // looked up on the map and brings its own type.
  const CKelUnit* unit =
      subject.GetType() == kEncUnitTypeCode ? nullptr : FindCreatedUnit(objectMap, subject);
  IUsUnit* type = subject.GetType() == kEncUnitTypeCode ? EncGlobalUnitType(subject)
                  : unit != nullptr                     ? unit->GetUnitType()
                                                        : nullptr;
  // A leader's page keeps the abilities list and loses the upgrade hint; every other page, also
  // one whose type is not found, does the reverse.
  if (type != nullptr && CastToStackLeader(type) != nullptr)
  {
    DeleteControl("IMG_UPGRADE");
    DeleteControl("TXT_NEED_UPGRADE");
    if (auto* list = dynamic_cast<CListBoxInterf*>(FindControl("MLBOX_ITEM_ICON")))
      list->SetDisplayHandler(
          new CLBoxDisplayHandlerTempl<CEncLayoutUnit>(this, &CEncLayoutUnit::DisplayAbility));
  }
  else
  {
    DeleteControl("MLBOX_ITEM_ICON");
    InstallErasers({"TXT_NEED_UPGRADE", "IMG_UPGRADE"});
  }
  if (unit != nullptr)
    FillUnit(*unit);
  else if (type != nullptr)
    FillType(*type);
  else
    FillMissing();
  FillAbilities(type);
}

CEncLayoutUnit::~CEncLayoutUnit() = default;

void CEncLayoutUnit::OnObjectChanged(IKelScenarioObject* object)
{
  if (IsSubject(object))
  {
    // Only a unit on the map is refilled here; a page about a unit type stays as the constructor
    // built it.
    if (const auto* unit = dynamic_cast<const CKelUnit*>(object))
      FillUnit(*unit);
  }
}

void CEncLayoutUnit::PlaceFace(ITransImage* face)
{
  // The width is read before SetImage, which takes the image and may delete it. Without a face the
  // saved box gives the width.
  const int width = face != nullptr ? face->GetWidth() : m_faceRect.right - m_faceRect.left;
  CPictureInterf* picture = SetImage("IMG_UNIT_ICON", face);
  if (picture == nullptr)
    return;
  // The picture takes the face's own width and the text starts 6 pixels after it. With a saved box
  // from 20 to 90 and a face 60 wide, the picture runs from 20 to 80 and the text starts at 86.
  const RECT placed{m_faceRect.left, m_faceRect.top, m_faceRect.left + width, m_faceRect.bottom};
  picture->SetRect(placed);
  if (CInterface* info = FindControl("TXT_UNIT_INFO"))
    info->SetRect(RECT{placed.right + 6, m_infoRect.top, m_infoRect.right, m_infoRect.bottom});
}

void CEncLayoutUnit::FillUnit(const CKelUnit& unit)
{
  IUsUnit* current = unit.GetUnitType();
  const IUsSoldier* soldier = current != nullptr ? CastToSoldier(current) : nullptr;
  const CKelmoraID* typeId = current != nullptr ? current->GetId() : nullptr;
  // The unit's current type is set against the type of the same id in the game data, so that the
  // statistics can show what modifiers changed. When the game data lacks that type, the current
  // one serves as its own base and no difference shows.
  IUsUnit* baseType = typeId != nullptr ? EncGlobalUnitType(*typeId) : nullptr;
  const IUsSoldier* base = baseType != nullptr ? CastToSoldier(baseType) : soldier;
  if (soldier == nullptr || base == nullptr)
  {
    FillMissing();
    return;
  }
  PlaceFace(EncUnitFace(unit, false, m_faceRect.right - m_faceRect.left, m_faceRect.bottom - m_faceRect.top));
  ky_string info(InterfText(CKelmoraID("X005TA0422")));
  ReplacePlaceholder(info, "%NAME%", UnitShownName(unit));
  ReplacePlaceholder(info, "%DESC%", soldier->GetDescription() != nullptr ? soldier->GetDescription() : "");
  SetText("TXT_UNIT_INFO", info.c_str());
  const CKelmoraID* viewer = m_viewer ? &*m_viewer : nullptr;
  EncUnitFigures figures;
  figures.hitPoints = unit.GetHp();
  figures.experience = unit.GetXp();
  figures.upgradeBlocked = IsUnitUpgradeBlocked(GetObjectMap(), viewer, *GetSubjectId());
  ky_string stats;
  SetText("TXT_STATS", EncUnitStatsText(*soldier, *base, CastToStackLeader(current), figures, stats).c_str());
  // The hint is for the viewer's own view of a soldier: without a viewer there is no one whose
  // buildings could be asked for, and on a leader's page its controls are already deleted.
  if (viewer != nullptr && CastToStackLeader(current) == nullptr &&
      IsUnitWaitingForBuilding(*GetSubjectId(), *viewer, GetObjectMap()))
  {
    std::vector<const TBuildingType*> buildings;
    CollectUpgradeBuildings(GetObjectMap(), *viewer, *typeId, buildings);
    ky_string names;
    ky_string hint;
    SetText("TXT_NEED_UPGRADE",
            EncUpgradeHintText(BuildingNamesText(buildings, names).c_str(), hint).c_str());
    SetImage("IMG_UPGRADE", EncBattleImage("RUPGRAD"));
  }
  FillAttack(*current);
}

void CEncLayoutUnit::FillType(const IUsUnit& type)
{
  // The const is cast away because FillAttack takes a unit it may change; nothing is changed here.
  IUsUnit& unitType = const_cast<IUsUnit&>(type);
  const IUsSoldier* soldier = CastToSoldier(&unitType);
  if (soldier == nullptr || type.GetId() == nullptr)
  {
    FillMissing();
    return;
  }
  PlaceFace(
      EncUnitTypeFace(*type.GetId(), m_faceRect.right - m_faceRect.left, m_faceRect.bottom - m_faceRect.top));
  ky_string info(InterfText(CKelmoraID("X005TA0422")));
  ReplacePlaceholder(info, "%NAME%", soldier->GetName() != nullptr ? soldier->GetName() : "");
  ReplacePlaceholder(info, "%DESC%", soldier->GetDescription() != nullptr ? soldier->GetDescription() : "");
  SetText("TXT_UNIT_INFO", info.c_str());
  const IUsStackLeader* leader = CastToStackLeader(&unitType);
  EncUnitFigures figures;
  figures.hitPoints = soldier->GetHitPoints();
  figures.movement = leader != nullptr ? leader->GetMovement() : -1;
  ky_string stats;
  // A bare type has no modifiers, so the soldier is passed as its own base.
  SetText("TXT_STATS", EncUnitStatsText(*soldier, *soldier, leader, figures, stats).c_str());
  FillAttack(unitType);
}

// Stands in when the subject gives neither a unit nor a type, or when its type is no soldier.
void CEncLayoutUnit::FillMissing()
{
  PlaceFace(EncFramed(kEncSmallFrame, EncBattleImage("DEADFACE")));
  SetText("TXT_UNIT_INFO", InterfText(CKelmoraID("X005TA0306")));
}

void CEncLayoutUnit::FillAttack(IUsUnit& current)
{
  const IUsSoldier* soldier = CastToSoldier(&current);
  const IAttack* attack = soldier != nullptr ? soldier->GetAttack() : nullptr;
  if (attack == nullptr)
    return;
  // As with the statistics, the attack is compared with the one of the same id in the game data,
  // or with itself when there is none.
  const IAttack* base = attack->GetId() != nullptr
                            ? FindRecord<IAttack>(LoadedTable(&CGlobalData::GetAttacks), *attack->GetId())
                            : nullptr;
  ky_string text;
  // Two boosts go into the text: the one the page's flags stand for and the one of the attack's
  // own level.
  SetText("TXT_ATTACK_INFO",
          EncAttackText(*attack, base != nullptr ? *base : *attack, EncBoostPercent(EncBoostLevel(m_flags)),
                        EncBoostPercent(attack->GetLevel()), text)
              .c_str());
}

void CEncLayoutUnit::FillAbilities(IUsUnit* type)
{
  // Icons and texts are matched by index, so both are emptied together before anything can return.
  m_abilityIcons.clear();
  m_abilityTexts.clear();
  auto* list = dynamic_cast<CListBoxInterf*>(FindControl("MLBOX_ITEM_ICON"));
  const IUsStackLeader* leader = type != nullptr ? CastToStackLeader(type) : nullptr;
  const IUsSoldier* soldier = type != nullptr ? CastToSoldier(type) : nullptr;
  if (leader == nullptr || soldier == nullptr || soldier->GetRaceId() == nullptr)
  {
    // The list is missing when the constructor deleted it, and is emptied when it is there but the
    // leader's data is incomplete.
    if (list != nullptr)
      list->SetItemCount(0);
    return;
  }
  std::vector<ITransImage*> icons;
  KelSymbols::FillLeaderAbilityIcons(*leader, icons);
  // The page takes over the raw icons here and deletes them with the vector.
  for (ITransImage* icon : icons)
    m_abilityIcons.emplace_back(icon);
  LeaderAbilityLines(*leader, m_abilityTexts);
  SetText("TXT_LABILITIES", InterfText(CKelmoraID(TextId::kAbilities)));
  // The count is set after the texts are ready, since DisplayAbility reads them. It is the full
  // number of cells even with fewer abilities, and the spare cells stay blank.
  if (list != nullptr)
    list->SetItemCount(kEncAbilityCells);
}

void CEncLayoutUnit::DisplayAbility(IDisplay* display, const RECT* rect, InterfaceState /*state*/, int index,
                                    bool /*selected*/)
{
  if (rect == nullptr)
    return;
  // The cell is drawn in its own coordinates, from 0,0, so its position is negated to find the
  // matching piece of background: a cell at 40,20 gives the offset -40,-20. This comes before the
  // index check, so a cell without an item is cleared too.
  EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
  if (index < 0)
    return;
  const int width = rect->right - rect->left;
  const int height = rect->bottom - rect->top;
  // A leader without abilities gets one line of text in the first cell, and the other cells stay
  // blank.
  if (m_abilityTexts.empty())
  {
    if (index == 0)
      EncDrawCellText(display, RECT{kEncNoAbilityTextLeft, 0, width, height},
                      InterfText(CKelmoraID("X005TA0676")));
    return;
  }
  // Even cells take the first three entries and odd cells the next three: cells 0, 2, 4 show
  // entries 0, 1, 2 and cells 1, 3, 5 show entries 3, 4, 5.
  const std::size_t entry = static_cast<std::size_t>(index / 2 + (index % 2) * 3);
  if (entry >= m_abilityTexts.size())
    return;
  // An entry whose icon is missing or null still gets its text.
  if (entry < m_abilityIcons.size() && m_abilityIcons[entry])
    m_abilityIcons[entry]->Draw(display, POINT{0, 0}, nullptr);
  EncDrawCellText(display, RECT{kEncAbilityTextLeft, 0, width, height}, m_abilityTexts[entry].c_str());
}
