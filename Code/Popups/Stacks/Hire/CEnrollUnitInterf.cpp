/*
 * Shows the unit types a player can pick for hire and passes the answer to a handler. The
 * constructor binds the buttons and the list callbacks, completes its own copy of the unit types
 * and only then sets the item count, so that a line number of the list is an index into
 * m_unitTypes. Drawing, right clicks and the selection use that index with the same range check.
 * The hire button, the double click and the close button end in the handler, which gets the screen
 * itself and can ask it for the selected unit type.
 */
#include "Popups/Stacks/Hire/CEnrollUnitInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/CCurrency.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/UnitCasts.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Display/PixelLines.h"
#include "Interface/Controls/ControlDrawing.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CLBoxRClickHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Stacks/Hire/CEnrollUnitInterfHandler.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/UnitLookups.h"
#include "Sound/KelSound.h"
#include "Strategic/Drawing/UnitDrawing.h"
#include "Strategic/Texts/GameTextIds.h"

namespace
{
constexpr const char* kEnrollDialog = "DLG_HIRE_LEADER_2";
constexpr int kEnrollTextLeft = 120;
// The chosen soldier's line is framed in the light yellow of the other
// chosen cells (the steal grids, the diplomacy faces): a fixed palette
// index had drawn it in a brown the leather hides.
constexpr std::uint32_t kEnrollFrameColour = 0x00E1E1;

// The text id's text with the placeholder filled, trailing blanks gone.
std::string EnrollPiece(const char* textId, const char* placeholder, const std::string& value)
{
  // Trimming comes after the filling, so blanks at the end of the value go too when the
  // placeholder stands last.
  ky_string text(InterfText(CKelmoraID(textId)));
  ReplacePlaceholder(text, placeholder, value.c_str());
  TrimRight(text);
  return text.c_str();
}

std::string EnrollTrimmed(const char* value)
{
  // A null value becomes an empty text, so a missing name or ability text adds nothing to the
  // line.
  ky_string text(value ? value : "");
  TrimRight(text);
  return text.c_str();
}
}

// Takes ownership of the handler, which is deleted with the screen. The unit types are copied, so
// completing the list leaves the caller's vector as it was.
CEnrollUnitInterf::CEnrollUnitInterf(ITask* openingTask, CEnrollUnitInterfHandler* handler, CPhase* phase,
                                     const std::vector<CKelmoraID>& unitTypes, HireMode mode)
    : CKelPopupInterf(kEnrollDialog, openingTask, phase), m_handler(handler), m_unitTypes(unitTypes)
{
  CDialogInterf* dialog = GetDialog();
  // Makes a new handler at each call, so no two controls are given the same one.
  auto eraser = [this]
  { return new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground); };
  BindButton(dialog, "BTN_HIRE_LEADER", kEnrollDialog,
             new CButtonIntHandlerTempl<CEnrollUnitInterf>(this, &CEnrollUnitInterf::OnHire), kEnterKey);
  BindButton(dialog, "BTN_CLOSE", kEnrollDialog,
             new CButtonIntHandlerTempl<CEnrollUnitInterf>(this, &CEnrollUnitInterf::OnCancel), kEscapeKey);
  if (CListBoxInterf* list = GetList())
  {
    list->SetDisplayHandler(
        new CLBoxDisplayHandlerTempl<CEnrollUnitInterf>(this, &CEnrollUnitInterf::DrawLine));
    list->SetRClickHandler(
        new CLBoxRClickHandlerTempl<CEnrollUnitInterf>(this, &CEnrollUnitInterf::OnRightClick));
    list->SetDblClickHandler(
        new CLBoxDblClickHandlerTempl<CEnrollUnitInterf>(this, &CEnrollUnitInterf::OnDoubleClick));
  }
  if (SmartPtr<KelSound> sound = KelSound::Get())
    sound->PlayByName("BKPOPUP", nullptr);
  SetControlEraser(dialog, "IMG_GOLD", eraser());
  const CKelmoraID* playerId = phase ? phase->GetPlayerId() : nullptr;
  // Without a player there is no race to complete the list from, and the unit types stay exactly
  // as they were given.
  if (playerId)
    CompleteHireList(m_unitTypes, mode, phase->GetObjectMap(), *playerId);
  SetControlText(dialog, "TXT_LEGENDE",
                 InterfText(CKelmoraID(mode == HireMode::Leaders ? "X005TA0160" : "X005TA0161")), eraser());
  // The count must be taken after CompleteHireList, which can add and remove entries: an earlier
  // count could leave lines without a unit type or unit types without a line.
  if (CListBoxInterf* list = GetList())
    list->SetItemCount(static_cast<int>(m_unitTypes.size()));
  ShowGold();
}

// Defined here, where the handler's class is complete: the header only declares it, and the
// unique_ptr needs the full type to delete it.
CEnrollUnitInterf::~CEnrollUnitInterf() = default;

CListBoxInterf* CEnrollUnitInterf::GetList()
{
  CDialogInterf* dialog = GetDialog();
  return FindControlAs<CListBoxInterf>(dialog, "LBOX_LEADER");
}

const CKelmoraID* CEnrollUnitInterf::GetSelectedUnit()
{
  CListBoxInterf* list = GetList();
  const int line = list ? list->GetSelectedIndex() : -1;
  if (line < 0 || line >= static_cast<int>(m_unitTypes.size()))
    return nullptr;
  return &m_unitTypes[static_cast<std::size_t>(line)];
}

// Called once, from the constructor, so the amount is the one held when the screen opens. It is 0
// when the phase, the player's id or the player is missing.
void CEnrollUnitInterf::ShowGold()
{
  CPhase* phase = GetPhase();
  const CKelmoraID* playerId = phase ? phase->GetPlayerId() : nullptr;
  const CKelPlayer* player = playerId ? FindPlayer(phase->GetObjectMap(), *playerId) : nullptr;
  const int gold = player ? static_cast<std::int16_t>(player->GetBank().Get(0)) : 0;
  SetControlText(GetDialog(), "TXT_GOLD", std::to_string(gold).c_str(),
                 new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground));
}

// Neither the selection nor the availability is tested here: the handler is also told of an
// acceptance when no line is chosen or the chosen one is dimmed.
void CEnrollUnitInterf::OnHire()
{
  if (m_handler)
    m_handler->OnEnrollAnswer(true, this);
}

void CEnrollUnitInterf::OnCancel()
{
  if (m_handler)
    m_handler->OnEnrollAnswer(false, this);
}

// The clicked line is not passed on. The handler can learn the choice only from the list's
// selection, so this relies on the list box having selected that line by now.
void CEnrollUnitInterf::OnDoubleClick(int)
{
  OnHire();
}

void CEnrollUnitInterf::OnRightClick(unsigned message, int line, const POINT&)
{
  auto* phase = dynamic_cast<CPhaseGame*>(GetPhase());
  // Only the press of the button opens the encyclopedia; other messages passed to this callback
  // are ignored, as is a click beyond the last unit type.
  if (message != WM_RBUTTONDOWN || phase == nullptr || line < 0 ||
      line >= static_cast<int>(m_unitTypes.size()))
    return;
  phase->ShowEncyclopedia(m_unitTypes[static_cast<std::size_t>(line)], 0);
}

void CEnrollUnitInterf::DrawLine(IDisplay* display, const RECT* rect, InterfaceState, int line, bool selected)
{
  if (display == nullptr || rect == nullptr)
    return;
  // Erasing comes before the range check, so a line without a unit type is still cleared. The
  // offset is the line's corner negated: a line at (120, 40) gives (-120, -40), which brings that
  // part of the background to the display's own origin.
  EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
  if (line < 0 || line >= static_cast<int>(m_unitTypes.size()))
    return;
  const CKelmoraID& unitType = m_unitTypes[static_cast<std::size_t>(line)];
  CPhase* phase = GetPhase();
  const CKelmoraID* playerId = phase ? phase->GetPlayerId() : nullptr;
  // Availability is worked out again at each drawing, so a building gained or lost shows at the
  // next repaint. Without a player each line is dimmed.
  DrawHireItem(display, unitType, playerId && IsHireAvailable(unitType, phase->GetObjectMap(), *playerId));
  if (!selected)
    return;
  // The frame comes last so that it lies over the face and the text; when the lock fails, the line
  // merely stays without it.
  CDisplayLock lock;
  if (!lock.Lock(display))
    return;
  // The pitch stands in for the width so that the rows are stepped correctly, while the frame
  // keeps to the visible width. At a size of 200 by 50 and a pitch of 256, the buffer is described
  // as 256 by 50 and the frame runs from (0, 0) to (199, 49).
  const IDisplay::SSize* size = display->GetSize();
  DrawFrameRect(lock.GetPixels(), IDisplay::SSize{display->GetPitch(), size->height},
                RECT{0, 0, size->width - 1, size->height - 1}, NearestScreenIndex(kEnrollFrameColour));
}

void CEnrollUnitInterf::DrawHireItem(IDisplay* display, const CKelmoraID& unitType, bool available)
{
  if (available)
    DrawUnitTypeFace(unitType, display);
  else
    DrawUnitTypeFaceDimmed(unitType, display);
  DrawSlotText(display, kEnrollTextLeft, HireItemText(unitType).c_str());
}

std::string CEnrollUnitInterf::HireItemText(const CKelmoraID& unitType)
{
  IUsUnit* type = FindGameUnitType(unitType);
  const IUsSoldier* soldier = CastToSoldier(type);
  // A unit type that is no soldier gives an empty text, so its line shows the face alone.
  if (soldier == nullptr)
    return "";
  const CCurrency* cost = soldier->GetEnrollCost();
  std::string text = "\\vC;";
  text += EnrollPiece(TextId::kUnitNameLine, "%NAME%", EnrollTrimmed(soldier->GetName()));
  text +=
      EnrollPiece("X005TA0614", "%COST%", std::to_string(cost ? static_cast<std::int16_t>(cost->Get(0)) : 0));
  if (const IUsStackLeader* leader = CastToStackLeader(type))
  {
    // The number shown is one less than the leadership: a leadership of 4 appears as 3.
    text += EnrollPiece("X005TA0615", "%LEADERSHIP%", std::to_string(leader->GetLeadership() - 1));
    text += "\n" + EnrollTrimmed(leader->GetAbilityText());
  }
  return text;
}
