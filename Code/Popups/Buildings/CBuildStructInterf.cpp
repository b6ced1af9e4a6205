#include "Popups/Buildings/CBuildStructInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/CCurrency.h"
#include "Base/Shell/DeleteLater.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/TBuildingType.h"
#include "ImgLib/CKelFonts.h"
#include "ImgLib/Sets/CBorderedImg.h"
#include "ImgLib/Sets/CFaceImg.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CPictureRClickHandler.h"
#include "Interface/Handlers/CRButtonHandler.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Buildings/BranchLayouts.h"
#include "Popups/Buildings/BuildingUnits.h"
#include "Popups/Buildings/CBranchStatuses.h"
#include "Popups/Buildings/CBuildStructBranch.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/BuildingChoices.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Server/Rules/UnitCounts.h"
#include "Sound/KelSound.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Texts/ObjectTexts.h"

#include <string>

namespace
{
constexpr const char* kBuildStructDialog = "DLG_BUILD_STRUCTURE";
int gBuildStructLastBranch = 0;

void BuildStructPlay(const char* name)
{
  if (const SmartPtr<KelSound> sounds = KelSound::Get())
    sounds->PlayByName(name, nullptr);
}

const char* BuildStructUnitName(IUsUnit* unit)
{
  const IUsSoldier* soldier = CastToSoldier(unit);
  return soldier != nullptr ? soldier->GetName() : "";
}

const char* BuildStructStatusText(int status)
{
  switch (status)
  {
  case CBranchStatuses::kAvailable:
    return TextId::kBuildingAvailable;
  case CBranchStatuses::kBuilt:
    return TextId::kBuildingBuilt;
  case CBranchStatuses::kRequirementMissing:
    return TextId::kBuildingNeedsAnother;
  case CBranchStatuses::kExcluded:
    return TextId::kBuildingExcluded;
  default:
    return nullptr;
  }
}
} // namespace

CBuildStructInterf::CBuildStructInterf(ITask* openingTask, CPhaseGame* phase)
    : CKelPopupInterf(kBuildStructDialog, openingTask, phase), m_game(phase)
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_CLOSE", kBuildStructDialog,
             new CButtonIntHandlerTempl<CBuildStructInterf>(this, &CBuildStructInterf::OnClose), kEscapeKey);
  BindButton(dialog, "BTN_BUILD", kBuildStructDialog,
             new CButtonIntHandlerTempl<CBuildStructInterf>(this, &CBuildStructInterf::OrderBuilding),
             kEnterKey);
  CRadioButtonInterf* radio =
      BindRadioButton(dialog, "RAD_BUILDING_TYPE", kBuildStructDialog,
                      new CRButtonHandlerTempl<CBuildStructInterf>(this, &CBuildStructInterf::ShowBranch));
  for (const char* name : {"TXT_GOLD", "TXT_COST", "TXT_INFO", "TXT_STATUS", "TXT_UPGRADING",
                           "TXT_UPGRADE_INFO", "TXT_UPGRADED", "TXT_UNIT_INFO"})
    SetControlText(dialog, name, "", NewEraser());
  if (CTextBoxInterf* title =
          SetControlText(dialog, "TXT_CITY_DEVELOPMENT", InterfText(CKelmoraID("X005TA0094")), NewEraser()))
  {
    if (const SmartPtr<CKelFonts> fonts = CKelFonts::Get())
      title->SetFont(fonts->GetLarge());
  }
  SetControlEraser(dialog, "IMG_FACE", NewEraser());
  if (auto* face = dynamic_cast<CPictureInterf*>(dialog->FindControl("IMG_FACE")))
    face->SetRClickHandler(
        new CPictureRClickHandlerTempl<CBuildStructInterf>(this, &CBuildStructInterf::OnFaceRightClick),
        "IMG_FACE");
  SetControlEraser(dialog, "IMG_MANA_GOLD", NewEraser());
  ShowPlayerGold(dialog, FindLocalPlayer());
  if (CInterface* frame = dialog->FindControl("IMG_FRAME_DLG"))
  {
    m_panelRect = frame->GetRect();
    std::int32_t index = -1;
    dialog->GetChildIndex(index, frame);
    if (index >= 0)
      dialog->DeleteChild(index);
  }
  ShowBranch(gBuildStructLastBranch);
  if (radio != nullptr)
    radio->SetSelected(gBuildStructLastBranch);
  BuildStructPlay("OPENBOOK");
}

CBuildStructInterf::~CBuildStructInterf()
{
  BuildStructPlay("CLOSBOOK");
  if (m_box)
  {
    if (const SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
      interfaces->HideInterface(m_box.get());
  }
}

int CBuildStructInterf::GetLastBranch()
{
  return gBuildStructLastBranch;
}

const CKelPlayer* CBuildStructInterf::FindLocalPlayer() const
{
  const IKelmoraObjectMap* map = GetPhase() != nullptr ? GetPhase()->GetObjectMap() : nullptr;
  const CKelmoraID* id = GetPhase() != nullptr ? GetPhase()->GetPlayerId() : nullptr;
  return map != nullptr && id != nullptr ? FindObjectAs<const CKelPlayer>(map, id) : nullptr;
}

void CBuildStructInterf::ShowPlayerGold(CDialogInterf* dialog, const CKelPlayer* player)
{
  if (dialog == nullptr || player == nullptr)
    return;
  const std::string gold = std::to_string(static_cast<std::int16_t>(player->GetBank().Get(0)));
  if (auto* box = dynamic_cast<CTextBoxInterf*>(dialog->FindControl("TXT_GOLD")))
    box->SetText(gold.c_str());
  dialog->Invalidate();
}

void CBuildStructInterf::ShowBranch(int index)
{
  if (index < 1 || index > 4)
    index = 0;
  gBuildStructLastBranch = index;
  if (m_branch != nullptr && m_branchIndex >= 0)
    DeleteChild(m_branchIndex);
  m_branch = new CBuildStructBranch(
      GetPhase(), this, m_panelRect, index,
      new CButtonIntHandlerTempl<CBuildStructInterf>(this, &CBuildStructInterf::ShowSelectedBuilding),
      new CButtonIntHandlerTempl<CBuildStructInterf>(this, &CBuildStructInterf::OnBuildDoubleClick));
  AddChildWithIndex(m_branchIndex, m_branch);
  Invalidate();
  ShowSelectedBuilding();
}

void CBuildStructInterf::ShowSelectedBuilding()
{
  CDialogInterf* dialog = GetDialog();
  const int number = m_branch != nullptr ? m_branch->GetSelectedBuilding() : 0;
  m_selected = BuildingNumberToId(number);
  const TBuildingType* building = FindBuildingType(m_selected);
  ky_string cost;
  ky_string info;
  if (building != nullptr)
  {
    cost = InterfText(CKelmoraID("X005TA0449"));
    ky_string price;
    CurrencyText(building->GetCost(), price);
    ReplacePlaceholder(cost, "%NAME%", building->GetName());
    ReplacePlaceholder(cost, "%COST%", price.c_str());
    info = building->GetDescription();
  }
  SetControlText(dialog, "TXT_COST", cost.c_str(), NewEraser());
  SetControlText(dialog, "TXT_INFO", info.c_str(), NewEraser());
  ShowUnit(building);
  const char* status = m_branch != nullptr ? BuildStructStatusText(m_branch->GetSelectedStatus()) : nullptr;
  SetControlText(dialog, "TXT_STATUS", status != nullptr ? InterfText(CKelmoraID(status)) : "", NewEraser());
  if (auto* build = dynamic_cast<CButtonInterf*>(dialog->FindControl("BTN_BUILD")))
    build->SetState(m_branch != nullptr && m_branch->CanBuildSelected() ? IS_NORMAL : IS_DISABLED);
  Invalidate();
}

void CBuildStructInterf::ShowUnit(const TBuildingType* building)
{
  CDialogInterf* dialog = GetDialog();
  IUsUnit* shown = building != nullptr ? building->FindUpgradedUnit() : nullptr;
  const IUsRacialSoldier* racial = CastToRacialSoldier(shown);
  const IKelmoraObjectMap* map = GetPhase() != nullptr ? GetPhase()->GetObjectMap() : nullptr;
  const CKelPlayer* player = FindLocalPlayer();
  bool enrols = false;
  if (IUsUnit* soldier =
          building != nullptr ? FindEnrolledSoldier(GetPlayerRaceType(player), m_selected) : nullptr)
  {
    shown = soldier;
    racial = nullptr;
    enrols = true;
  }
  ky_string upgrading;
  ky_string counts;
  if (racial != nullptr && racial->GetPrevId() != nullptr && player != nullptr)
  {
    upgrading = InterfText(CKelmoraID("X005TA0383"));
    upgrading += " ";
    upgrading += BuildStructUnitName(GetBaseUnitType(shown));
    const auto [all, urgent] = CountPlayerUnits(map, *player->GetId(), m_selected);
    counts = InterfText(CKelmoraID("X005TA0282"));
    ReplacePlaceholderInt(counts, "%NUMBER%", all);
    ky_string second(InterfText(CKelmoraID("X005TA0381")));
    ReplacePlaceholderInt(second, "%URGENT%", urgent);
    counts += "\n";
    counts += second;
  }
  SetControlText(dialog, "TXT_UPGRADING", upgrading.c_str(), NewEraser());
  SetControlText(dialog, "TXT_UPGRADE_INFO", counts.c_str(), NewEraser());
  ky_string upgraded;
  if (shown != nullptr)
  {
    upgraded = InterfText(CKelmoraID(enrols ? "X005TA0677" : "X005TA0384"));
    upgraded += " ";
    upgraded += BuildStructUnitName(shown);
  }
  SetControlText(dialog, "TXT_UPGRADED", upgraded.c_str(), NewEraser());
  ShowPortrait(shown);
  SetControlText(dialog, "TXT_UNIT_INFO", shown != nullptr ? InterfText(CKelmoraID("X005TA0382")) : "",
                 NewEraser());
}

void CBuildStructInterf::OrderBuilding()
{
  const TBuildingType* building = FindBuildingType(m_selected);
  const CKelPlayer* player = FindLocalPlayer();
  const IKelmoraObjectMap* map = GetPhase() != nullptr ? GetPhase()->GetObjectMap() : nullptr;
  const CScenarioInfo* info = map != nullptr ? GetScenarioInfo(map) : nullptr;
  if (building == nullptr || player == nullptr || info == nullptr)
    return;
  if (player->GetBank().IsAnyLess(building->GetCost()))
  {
    ShowBox(InterfText(CKelmoraID("X005TA0120")), 0);
    return;
  }
  const CTurnNumber* built = player->GetConstructionTurn();
  if (built != nullptr && *built == info->GetCurrentTurn())
  {
    ShowBox(InterfText(CKelmoraID("X005TA0239")), 0);
    return;
  }
  ky_string question(InterfText(CKelmoraID("X005TA0240")));
  ReplacePlaceholder(question, "%NAME%", building->GetName());
  ReplacePlaceholder(question, "%PRICE%", PriceText(building->GetCost()).c_str());
  ShowBox(question.c_str(), 1);
}

void CBuildStructInterf::ShowBox(const char* text, std::int32_t kind)
{
  if (m_box)
    return;
  m_question = kind == 1;
  m_box = std::make_unique<CKelmoraMsgBox>(
      text, kind,
      new CKelMsgBoxButtonHandlerTempl<CBuildStructInterf>(this, &CBuildStructInterf::OnBoxAnswer), nullptr,
      true);
  if (const SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
    interfaces->ShowInterface(m_box.get());
}

void CBuildStructInterf::OnBoxAnswer(CKelmoraMsgBox* box, bool yes)
{
  if (box == nullptr || box != m_box.get())
    return;
  if (const SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
    interfaces->HideInterface(box);
  DeleteLater(m_box.release());
  const bool question = m_question;
  m_question = false;
  if (!yes || !question || m_game == nullptr)
    return;
  m_game->CityBuild(m_selected);
  BuildStructPlay("BUILDING");
  Close();
}

void CBuildStructInterf::OnBuildDoubleClick()
{
  auto* build = dynamic_cast<CButtonInterf*>(GetDialog()->FindControl("BTN_BUILD"));
  if (build != nullptr && build->GetState() != IS_DISABLED)
    OrderBuilding();
}

void CBuildStructInterf::ShowPortrait(IUsUnit* unit)
{
  CDialogInterf* dialog = GetDialog();
  auto* face = dynamic_cast<CPictureInterf*>(dialog->FindControl("IMG_FACE"));
  if (face == nullptr)
    return;
  const IUsSoldier* soldier = CastToSoldier(unit);
  const SmartPtr<CKelUnitImgs> images = CKelUnitImgs::Get();
  m_shownUnit = soldier != nullptr && unit->GetId() != nullptr ? *unit->GetId() : CKelmoraID();
  if (soldier == nullptr || !images || unit->GetId() == nullptr)
  {
    face->SetImage(nullptr);
    face->Invalidate();
    return;
  }
  auto* framed = new CBorderedImg(soldier->IsSizeSmall() ? 1 : 2);
  framed->AddLayer(images->GetUnitFace(*unit->GetId(), false));
  // The face keeps its left edge and takes the portrait's width; the text
  // beside it keeps its gap.
  const RECT old = face->GetRect();
  const int shift = framed->GetWidth() - (old.right - old.left);
  face->SetRect(RECT{old.left, old.top, old.left + framed->GetWidth(), old.bottom});
  if (CInterface* info = dialog->FindControl("TXT_UNIT_INFO"))
  {
    const RECT text = info->GetRect();
    info->SetRect(RECT{text.left + shift, text.top, text.right, text.bottom});
  }
  face->SetImage(framed);
  Invalidate();
}

void CBuildStructInterf::OnFaceRightClick(std::uint32_t message, const char*)
{
  if (message == WM_RBUTTONDOWN && m_shownUnit.IsValid() && m_game != nullptr)
    m_game->ShowEncyclopedia(m_shownUnit, 0);
}

CEraseBgHandler* CBuildStructInterf::NewEraser()
{
  return new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground);
}

void CBuildStructInterf::OnClose()
{
  Close();
}

void CBuildStructInterf::OnObjectChanged(IKelScenarioObject* object)
{
  const CKelmoraID* id = object != nullptr ? object->GetId() : nullptr;
  if (id == nullptr)
    return;
  if (id->GetType() == CPlayerBuildings::kIdType && m_branch != nullptr)
    m_branch->RefreshPanel();
  const CKelmoraID* local = GetPhase() != nullptr ? GetPhase()->GetPlayerId() : nullptr;
  if (id->GetType() == CKelPlayer::kIdType && local != nullptr && *id == *local)
    ShowPlayerGold(GetDialog(), dynamic_cast<const CKelPlayer*>(object));
}
