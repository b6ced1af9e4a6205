/*
 * Runs the screen of the local player's capital: the city picture, the buttons to build, research
 * and leave, and a side panel that names the building under the pointer. The constructor finds the
 * race and the capital first, since the display is created for that race and later changes are
 * matched against that capital. Mouse moves swap the side panel in and out, with m_savedPanel
 * telling whether a swap is in force. Scenario changes arrive through OnObjectChanged, which
 * refreshes the buildings, the exit button and the visiting leader.
 */
#include "Popups/Fortifications/CCapitalInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Shell/DeleteLater.h"
#include "Data/Enums/Enumerations.h"
#include "Data/World/TBuildingType.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Map/C2DEngineDisplayRedraw.h"
#include "ImgLib/City/CapitalLayerData.h"
#include "ImgLib/Sets/KelmoraIconImgs.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Buildings/CBuildStructInterf.h"
#include "Popups/Research/CSpellResInterf.h"
#include "Popups/Tasks/CTaskOpenInterf.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/BuildingChoices.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Sound/CKelMusic.h"
#include "Strategic/City/CCityDisplay.h"
#include "Strategic/City/CityLoaders.h"

namespace
{
constexpr const char* kCapitalDialog = "DLG_CAPITAL";
constexpr const char* kCapitalBuildingPanel = "DLG_BUILDING";
constexpr int kCapitalFortType = 23;

} // namespace

CCapitalInterf::CCapitalInterf(CPhaseGame& phase) : CFortInterf(phase, kCapitalDialog)
{
  const IKelmoraObjectMap* map = phase.GetObjectMap();
  const CKelmoraID* player = phase.GetPlayerId();
  // Without a player, a race or a capital the matching member keeps its initial value and the
  // screen is still built.
  if (player != nullptr)
  {
    if (const LRaceCategory* race = GetPlayerRaceCategory(*player, map))
      m_race = race->GetId();
    if (const CCapital* capital = GetPlayerCapital(*player, map))
      m_capital = *capital->GetId();
  }
  CDialogInterf* dialog = GetScreenDialog();
  BindButton(dialog, "BTN_BUILD_STRUCTURE", kCapitalDialog,
             new CButtonIntHandlerTempl<CCapitalInterf>(this, &CCapitalInterf::OpenBuildScreen));
  BindButton(dialog, "BTN_RESEARCH_SPELL", kCapitalDialog,
             new CButtonIntHandlerTempl<CCapitalInterf>(this, &CCapitalInterf::OnResearchSpell));
  BindButton(dialog, "BTN_EXIT_CAPITAL", kCapitalDialog,
             new CButtonIntHandlerTempl<CFortInterf>(this, &CFortInterf::OnBack));
  // Sets the button for the stack present at opening; later changes come through OnObjectChanged.
  UpdateExitButton(FindVisitingStack());
  CityLoaders* loaders = CityLoaders::Get();
  // Made before the display, which is given the same loaders; the destructor is the counterpart.
  if (loaders != nullptr)
    loaders->CreateSoundPlayer();
  m_display = std::make_unique<CCityDisplay>(CapitalLayerData::Get(), m_race, loaders, CUIManager::Get(),
                                             CreateEngineRedraw());
  m_display->ShowBuilding(std::nullopt);
  // The display must exist by now, as the area comes from its picture size. The view and the mouse
  // tests share this one rectangle.
  m_pictureArea = PictureArea(m_display->GetPictureSize());
  AddChild(m_display->CreateView(this, m_pictureArea));
  ShowBuildings();
}

CCapitalInterf::~CCapitalInterf()
{
  // An open box is hidden before m_box deletes it, so the manager is not left with a box that is
  // gone.
  if (m_box)
  {
    if (const SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
      interfaces->HideInterface(m_box.get());
  }
  // Done whether or not OnActivate got to play a race track.
  if (const SmartPtr<CKelMusic> music = CKelMusic::Get())
    music->Resume();
  if (CityLoaders* loaders = CityLoaders::Get())
    loaders->DestroySoundPlayer();
}

void CCapitalInterf::ShowBuildings()
{
  const CKelmoraID* player = GetPhase().GetPlayerId();
  const CPlayerBuildings* buildings =
      player != nullptr ? GetPlayerBuildings(GetPhase().GetObjectMap(), *player) : nullptr;
  if (buildings == nullptr)
    return;
  // Buildings already shown are passed again on later calls, and none are taken away here.
  for (const CKelmoraID& building : *buildings)
    m_display->ShowBuilding(building);
}

void CCapitalInterf::UpdateExitButton(const CKelmoraID* stack)
{
  // Leaving needs a visiting stack; a dialog without this button is skipped, as the cast then
  // gives null.
  if (auto* exit = dynamic_cast<CButtonInterf*>(GetScreenDialog()->FindControl("BTN_EXIT_CAPITAL")))
    exit->SetState(stack != nullptr ? IS_NORMAL : IS_DISABLED);
}

void CCapitalInterf::OnActivate(bool active, bool byApplication)
{
  CFortInterf::OnActivate(active, byApplication);
  // Stands before the byApplication test, so each activation refreshes the leader, while the music
  // and the pause below ignore changes that come from the application.
  if (active)
    ShowVisitingLeader(GetPhase().GetObjectMap(), FindVisitingStack());
  if (byApplication)
    return;
  if (active && !m_musicPlayed)
  {
    const SmartPtr<CKelMusic> music = CKelMusic::Get();
    const CKelmoraID* player = GetPhase().GetPlayerId();
    const LRaceCategory* race =
        player != nullptr ? GetPlayerRaceCategory(*player, GetPhase().GetObjectMap()) : nullptr;
    if (music && race != nullptr)
      music->PlayRaceTrack(*race);
    // Set even if no track could be played: the attempt is made once for each screen, and a later
    // activation does not start the track again.
    m_musicPlayed = true;
  }
  m_display->SetPaused(!active);
}

bool CCapitalInterf::IsInPicture(const POINT& point) const
{
  const RECT& area = m_pictureArea;
  // The right and bottom edges lie outside: with left 10 and right 110, x may run from 10 to 109.
  return point.x >= area.left && point.x < area.right && point.y >= area.top && point.y < area.bottom;
}

void CCapitalInterf::UpdateBuildingPanel(const POINT& point)
{
  std::optional<CKelmoraID> building;
  const RECT& area = m_pictureArea;
  // The display expects coordinates within its picture, so the area's corner is subtracted: with
  // left 10 and top 20, the point (35, 50) becomes (25, 30). Points outside the picture are
  // dropped before that.
  const bool found =
      IsInPicture(point) &&
      m_display->FindBuildingAt(m_race, POINT{point.x - area.left, point.y - area.top}, &building) &&
      building.has_value();
  if (found)
  {
    CDialogInterf* panel = GetPanelDialog();
    // An empty name means the usual panel is showing. It is noted before SetPanel replaces that
    // panel, and m_shown is reset because the new panel has no building filled in yet.
    if (m_savedPanel.empty())
    {
      m_savedPanel = IsResourcePanelChosen() ? "DLG_ISO_RES" : "DLG_ISO_PAL";
      panel = SetPanel(kCapitalBuildingPanel);
      m_shown.reset();
    }
    // Moves within the same building skip the update of text and icon.
    if (panel != nullptr && m_shown != building)
    {
      m_shown = building;
      const TBuildingType* type = FindBuildingType(*building);
      if (auto* name = dynamic_cast<CTextBoxInterf*>(panel->FindControl("TXT_BUILDING")))
      {
        name->SetText(type != nullptr ? type->GetName() : "");
        name->Invalidate();
      }
      if (auto* icon = dynamic_cast<CPictureInterf*>(panel->FindControl("IMG_BUILDING")))
      {
        const SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
        const CImageProxy image = icons ? icons->GetBuildingIconRef(*building) : CImageProxy();
        // Without an icon the picture gets a null image, so that the last building's icon is not
        // kept.
        icon->SetImage(image.IsEmpty() ? nullptr : new CImageRleProxy(image));
        icon->Invalidate();
      }
    }
    return;
  }
  // Off the buildings the noted panel is put back once; clearing the name makes further moves do
  // nothing here.
  if (!m_savedPanel.empty())
  {
    SetPanel(m_savedPanel.c_str());
    m_savedPanel.clear();
    m_shown.reset();
  }
}

int CCapitalInterf::OnMouseMove(const POINT& point)
{
  UpdateBuildingPanel(point);
  return CFortInterf::OnMouseMove(point);
}

int CCapitalInterf::OnMouseButton(std::uint16_t message, const POINT& point)
{
  // A left press opens the build screen wherever it falls in the picture, on a building or not,
  // and does not reach the base class.
  if (message == WM_LBUTTONDOWN && IsInPicture(point))
  {
    OpenBuildScreen();
    return 1;
  }
  return CFortInterf::OnMouseButton(message, point);
}

void CCapitalInterf::OpenBuildScreen()
{
  SetTaskSafely(new CTaskOpenInterf<CBuildStructInterf, CPhaseGame>(GetTaskManager(), &GetPhase()));
}

void CCapitalInterf::OnResearchSpell()
{
  const CKelmoraID* player = GetPhase().GetPlayerId();
  if (player != nullptr && HasMagicBuilding(GetPhase().GetObjectMap(), *player))
  {
    SetTaskSafely(new CTaskOpenInterf<CSpellResInterf, CPhaseGame>(GetTaskManager(), &GetPhase()));
    return;
  }
  // One box at a time: m_box stays set until OnBoxAnswer releases it.
  if (m_box)
    return;
  m_box = std::make_unique<CKelmoraMsgBox>(
      InterfText(CKelmoraID("X005TA0405")), 0,
      new CKelMsgBoxButtonHandlerTempl<CCapitalInterf>(this, &CCapitalInterf::OnBoxAnswer), nullptr, true);
  if (const SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
    interfaces->ShowInterface(m_box.get());
}

void CCapitalInterf::OnBoxAnswer(CKelmoraMsgBox* box, bool)
{
  if (box == nullptr || box != m_box.get())
    return;
  if (const SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
    interfaces->HideInterface(box);
  // The box is still running its own handler here, so it must not be deleted at once. The release
  // also empties m_box, which lets a later press open a new box.
  DeleteLater(m_box.release());
}

void CCapitalInterf::OnObjectChanged(IKelScenarioObject* object)
{
  CFortInterf::OnObjectChanged(object);
  const CKelmoraID* id = object != nullptr ? object->GetId() : nullptr;
  if (id == nullptr)
    return;
  if (id->GetType() == CKelPlayer::kIdType || id->GetType() == CPlayerBuildings::kIdType)
    ShowBuildings();
  if (id->GetType() == kCapitalFortType && *id == m_capital)
  {
    // The visitor is read from the changed object itself; if that is no fortification, the stack
    // is null and the exit is disabled.
    const auto* fort = dynamic_cast<const CFortification*>(object);
    const CKelmoraID* stack = fort != nullptr ? fort->GetStackId() : nullptr;
    UpdateExitButton(stack);
    ShowVisitingLeader(GetPhase().GetObjectMap(), stack);
  }
  Invalidate();
}
