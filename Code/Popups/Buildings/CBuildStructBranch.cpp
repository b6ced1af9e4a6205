#include "Popups/Buildings/CBuildStructBranch.h"

#include "App/Phases/CPhaseGame.h"
#include "Client/Session/CPhase.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Races/TRaceType.h"
#include "Data/World/TBuildingType.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Images/CImageRleProxyFade.h"
#include "ImgLib/Images/RemapTables.h"
#include "ImgLib/Sets/KelmoraIconImgs.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CPictureDblClickHandler.h"
#include "Interface/Utils/InterfUtils.h"
#include "Popups/Buildings/BranchLayouts.h"
#include "Popups/Buildings/BuildingUnits.h"
#include "Popups/Buildings/CBranchStatuses.h"
#include "Popups/Buildings/CPlayerBuildingFacts.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Players/BuildingChoices.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Strategic/Drawing/UnitDrawing.h"

#include <string>

namespace
{
// The frame of the selected cell: red 225, green 225, blue 0.
constexpr std::uint32_t kBuildStructBranchFrame = 0x00E1E1;

std::string BuildStructBranchName(const char* prefix, int number)
{
  return prefix + std::to_string(number);
}

const BranchLayout& BuildStructBranchLayout(CPhase* phase, int kind)
{
  static const BranchLayout empty{};
  const LRaceCategory* race = nullptr;
  if (phase != nullptr && phase->GetPlayerId() != nullptr)
    race = GetPlayerRaceCategory(*phase->GetPlayerId(), phase->GetObjectMap());
  const BranchLayout* layout =
      race != nullptr ? FindBranchLayout(GetBranchDialogName(GetBranchRaceLetter(*race), kind)) : nullptr;
  return layout != nullptr ? *layout : empty;
}

std::string BuildStructBranchDialog(CPhase* phase, int kind)
{
  const LRaceCategory* race = nullptr;
  if (phase != nullptr && phase->GetPlayerId() != nullptr)
    race = GetPlayerRaceCategory(*phase->GetPlayerId(), phase->GetObjectMap());
  return race != nullptr ? GetBranchDialogName(GetBranchRaceLetter(*race), kind) : std::string();
}

// The palette table a cell of that status is drawn through, null: plainly.
const std::uint8_t* BuildStructBranchTable(int status)
{
  unsigned code = 0;
  if (status == CBranchStatuses::kBuilt)
    code = 10;
  else if (status == CBranchStatuses::kExcluded)
    code = 11;
  else if (status == CBranchStatuses::kRequirementMissing)
    code = 12;
  else
    return nullptr;
  const RemapTableList* tables = GetRemapTable(code, true);
  return tables != nullptr && !tables->empty() && tables->front().size() >= 256 ? tables->front().data()
                                                                                : nullptr;
}
} // namespace

CBuildStructBranch::CBuildStructBranch(CPhase* phase, CInterface* owner, const RECT& rect, int kind,
                                       CButtonIntHandler* onSelect, CButtonIntHandler* onOrder)
    : CInterface(owner, rect), m_phase(phase), m_owner(owner),
      m_statuses(std::make_unique<CBranchStatuses>(BuildStructBranchLayout(phase, kind))),
      m_onSelect(onSelect), m_onOrder(onOrder)
{
  const std::string dialog = BuildStructBranchDialog(phase, kind);
  if (!dialog.empty())
    m_dialog = CreateDialogInterf(this, dialog.c_str(), false, POINT{rect.left, rect.top},
                                  SIZE{rect.right - rect.left, rect.bottom - rect.top});
  HideUnusableCells();
  const std::unique_ptr<IBuildingFacts> facts = MakeFacts();
  m_statuses->Reset(*facts);
  ShowCells();
  UpdateCellImages();
}

CBuildStructBranch::~CBuildStructBranch() = default;

std::unique_ptr<IBuildingFacts> CBuildStructBranch::MakeFacts() const
{
  const CKelmoraID* player = m_phase != nullptr ? m_phase->GetPlayerId() : nullptr;
  return std::make_unique<CPlayerBuildingFacts>(m_phase != nullptr ? m_phase->GetObjectMap() : nullptr,
                                                player != nullptr ? *player : CKelmoraID::Invalid());
}

void CBuildStructBranch::HideUnusableCells()
{
  const IKelmoraObjectMap* map = m_phase != nullptr ? m_phase->GetObjectMap() : nullptr;
  const CKelmoraID* playerId = m_phase != nullptr ? m_phase->GetPlayerId() : nullptr;
  const CKelPlayer* player = nullptr;
  if (map != nullptr && playerId != nullptr)
    player = dynamic_cast<const CKelPlayer*>(map->FindObject(playerId));
  const TRaceType* race = player != nullptr ? GetPlayerRaceType(player) : nullptr;
  const CScenarioInfo* info = map != nullptr ? GetScenarioInfo(map) : nullptr;
  const BranchLayout layout = m_statuses->GetLayout();
  for (const auto& row : layout.cells)
    for (const auto cell : row)
    {
      if (cell <= 0)
        continue;
      const TBuildingType* building = FindBuildingType(BuildingNumberToId(cell));
      // A building the game data lacks shows an empty cell rather than a
      // picture and name read from nothing.
      if (building == nullptr ||
          (info != nullptr && IsAboveLevelLimit(*building, race, info->GetMaxUnitLevel())))
        m_statuses->ClearCell(cell);
    }
}

void CBuildStructBranch::ShowCells()
{
  if (m_dialog == nullptr)
    return;
  for (const auto& row : m_statuses->GetLayout().cells)
    for (const auto cell : row)
    {
      if (cell <= 0)
        continue;
      const std::string image = BuildStructBranchName("IMG_", cell);
      const std::string text = BuildStructBranchName("TXT_", cell);
      const TBuildingType* building = FindBuildingType(BuildingNumberToId(cell));
      SetControlText(m_dialog, text.c_str(), building != nullptr ? building->GetName() : "",
                     new CEraseBgHandlerTempl<CBuildStructBranch>(this, &CBuildStructBranch::EraseCell));
      CPictureInterf* picture = SetControlEraser(
          m_dialog, image.c_str(),
          new CEraseBgHandlerTempl<CBuildStructBranch>(this, &CBuildStructBranch::EraseCell));
      if (picture == nullptr)
        continue;
      m_hits[cell] = picture->GetRect();
      picture->SetDblClickHandler(
          new CPictureDblClickHandlerTempl<CBuildStructBranch>(this, &CBuildStructBranch::OnCellDoubleClick),
          image.c_str());
    }
}

void CBuildStructBranch::UpdateCellImages()
{
  const SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
  if (m_dialog == nullptr)
    return;
  for (const auto& [cell, rect] : m_hits)
  {
    auto* picture =
        dynamic_cast<CPictureInterf*>(m_dialog->FindControl(BuildStructBranchName("IMG_", cell).c_str()));
    if (picture == nullptr)
      continue;
    const CImageProxy icon = icons ? icons->GetBuildingIconRef(BuildingNumberToId(cell)) : CImageProxy();
    if (icon.IsEmpty())
    {
      picture->SetImage(nullptr);
      continue;
    }
    const std::uint8_t* table = BuildStructBranchTable(m_statuses->GetStatus(cell));
    if (table != nullptr)
      picture->SetImage(new CImageRleProxyFade(icon, table));
    else
      picture->SetImage(new CImageRleProxy(icon));
  }
  m_dialog->Invalidate();
}

void CBuildStructBranch::EraseCell(IDisplay* display, const POINT& offset, const RECT& rect)
{
  DrawDialogBackground(display, offset, rect, m_dialog);
}

int CBuildStructBranch::GetSelectedBuilding() const
{
  return m_statuses->GetSelected();
}

int CBuildStructBranch::GetSelectedStatus() const
{
  return m_statuses->GetSelectedStatus();
}

bool CBuildStructBranch::CanBuildSelected() const
{
  return m_statuses->CanBuildSelected();
}

void CBuildStructBranch::RefreshPanel()
{
  m_statuses->Reset(*MakeFacts());
  UpdateCellImages();
  if (m_owner != nullptr)
    m_owner->Invalidate();
}

void CBuildStructBranch::Draw(IDisplay* display)
{
  CInterface::Draw(display);
  const auto found = m_hits.find(m_statuses->GetSelected());
  if (found != m_hits.end())
    DrawFrameAround(display, found->second, kBuildStructBranchFrame);
}

int CBuildStructBranch::OnMouseButton(std::uint16_t message, const POINT& point)
{
  int hit = 0;
  for (const auto& [cell, rect] : m_hits)
    if (point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom)
    {
      hit = cell;
      break;
    }
  if (hit > 0 && message == WM_LBUTTONDOWN)
  {
    m_statuses->Choose(*MakeFacts(), hit);
    UpdateCellImages();
    if (m_onSelect)
      m_onSelect->OnClick();
    if (m_owner != nullptr)
      m_owner->Invalidate();
  }
  if (hit > 0 && message == WM_RBUTTONDOWN)
    if (auto* game = dynamic_cast<CPhaseGame*>(m_phase))
      game->ShowEncyclopedia(BuildingNumberToId(hit), 0);
  return CInterface::OnMouseButton(message, point);
}

void CBuildStructBranch::OnCellDoubleClick(const char*)
{
  if (m_onOrder)
    m_onOrder->OnClick();
}
