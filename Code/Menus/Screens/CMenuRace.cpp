#include "Menus/Screens/CMenuRace.h"

#include "Base/CKelmoraID.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Races/LoadedRaceName.h"
#include "Engine/Images/ITransImage.h"
#include "Engine/Video/CSmackAnim.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Interface/Utils/InterfUtils.h"
#include "Menus/Phase/CMenuScreens.h"

#include <algorithm>

namespace
{

constexpr const char* kDialog = "DLG_CHOOSE_RACE";
constexpr std::int32_t kEnter = 13;
constexpr std::int32_t kRaceEscape = 27;

std::array<bool, CRaceTurntable::kRaceCount> Offered(const std::vector<LRaceCategory>& races)
{
  std::array<bool, CRaceTurntable::kRaceCount> offered{};
  for (int i = 0; i < CRaceTurntable::kRaceCount; ++i)
    offered[i] = std::find(races.begin(), races.end(), CMenuRace::RaceOf(i)) != races.end();
  return offered;
}

// The rectangle of the named control, which leaves the dialog: the menu
// answers presses in its place.
RECT TakeArea(CDialogInterf* dialog, const char* name)
{
  CInterface* control = dialog != nullptr ? dialog->FindControl(name) : nullptr;
  if (control == nullptr)
    return RECT{0, 0, 0, 0};
  const RECT area = control->GetRect();
  std::int32_t index = -1;
  control->GetParent()->GetChildIndex(index, control);
  if (index >= 0)
    control->GetParent()->DeleteChild(index);
  return area;
}

bool Inside(const RECT& r, const POINT& p)
{
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

} // namespace

const LRaceCategory& CMenuRace::RaceOf(int index)
{
  const LRaceCategory* const races[] = {&LRaceCategory::L_HUMAN, &LRaceCategory::L_HERETIC,
                                        &LRaceCategory::L_DWARF, &LRaceCategory::L_UNDEAD};
  return *races[index >= 0 && index < CRaceTurntable::kRaceCount ? index : 0];
}

CMenuRace::CMenuRace(CMenuScreens& screens)
    : CMenuBase(screens), m_table(Offered(screens.Phase().Choices().GetRaces())),
      m_highlightNext(GetInterfImage("HL_LEFT")), m_highlightPrevious(GetInterfImage("HL_RIGHT")),
      m_arrowNext(GetInterfImage("AR_LEFT")), m_arrowPrevious(GetInterfImage("AR_RIGHT"))
{
  if (!LoadDialog(kDialog))
    return;
  m_nextArea = TakeArea(GetDialog(), "BTN_NEXT");
  m_previousArea = TakeArea(GetDialog(), "BTN_PREV");
  m_continue = BindButton(GetDialog(), "BTN_CONTINUE", kDialog,
                          new CButtonIntHandlerTempl<CMenuRace>(this, &CMenuRace::Continue), kEnter);
  BindButton(GetDialog(), "BTN_BACK", kDialog, new CButtonIntHandlerTempl<CMenuRace>(this, &CMenuRace::Back),
             kRaceEscape);
  ShowCurrent();
}

CMenuRace::~CMenuRace() = default;

void CMenuRace::ShowCurrent()
{
  m_table.ShowCurrent();
  Shown();
}

// After the turntable moved: the clip it wants, the description, the button.
void CMenuRace::Shown()
{
  m_video = m_table.GetVideo().empty() ? nullptr : Screens().GetVideo(m_table.GetVideo());
  if (m_table.IsTurning())
    m_hover = 0;
  if (m_continue != nullptr)
    m_continue->SetState(m_table.IsShowingRace() ? IS_NORMAL : IS_DISABLED);
  ShowDescription();
  Invalidate();
}

void CMenuRace::ShowDescription()
{
  auto* box = FindControlAs<CTextBoxInterf>(GetDialog(), "TXT_RACE_DESC");
  if (box == nullptr)
    return;
  if (!m_table.IsShowingRace())
  {
    box->SetText(InterfText(CKelmoraID("X005TA0479")));
    box->Invalidate();
    return;
  }
  // The race's own name heads its description: the god's picture alone
  // does not tell which realm the player takes.
  ky_string text = InterfText(CKelmoraID("X005TA0484"));
  const char* name = LoadedRaceName(RaceOf(m_table.GetIndex()));
  ReplacePlaceholder(text, "%NAME%", name != nullptr ? name : "");
  ReplacePlaceholder(text, "%RACE%", InterfText(CKelmoraID(CRaceTurntable::RaceText(m_table.GetIndex()))));
  box->SetText(text.c_str());
  box->Invalidate();
}

void CMenuRace::Next()
{
  if (m_table.IsTurning() || m_finished)
    return;
  m_table.Next();
  Shown();
}

void CMenuRace::Previous()
{
  if (m_table.IsTurning() || m_finished)
    return;
  m_table.Previous();
  Shown();
}

void CMenuRace::Continue()
{
  if (m_table.IsShowingRace() && !m_finished)
    OnRaceChosen(RaceOf(m_table.GetIndex()));
}

void CMenuRace::Back()
{
  if (m_finished)
    return;
  m_finished = true;
  Screens().Phase().GoToStart(true, false);
}

void CMenuRace::Finish()
{
  m_finished = true;
  Screens().Phase().Transition(m_table.GetIndex());
}

void CMenuRace::Step()
{
  if (m_video != nullptr && !m_video->IsLastFrame())
  {
    m_video->NextFrame(false);
    Invalidate();
    return;
  }
  if (!m_table.IsTurning())
    return;
  ShowCurrent();
  // A full turn found no race to offer: back the short way, as for a
  // scenario without races.
  if (m_table.IsExhausted() && !m_finished)
  {
    m_finished = true;
    Screens().Phase().GoToStart(false, true);
  }
}

bool CMenuRace::OnIdle()
{
  const bool background = CMenuBase::OnIdle();
  // Without a background the god's clip keeps its own pace.
  if (GetBackgroundVideo() == nullptr && (m_video == nullptr || m_video->IsFrameDue()))
    Step();
  // A background clip names its own next frame, which also steps the god's
  // clip; alone, the god's clip names its next frame itself.
  if (GetBackgroundVideo() == nullptr && m_video != nullptr && !m_video->IsLastFrame())
    if (SmartPtr<CUIManager> shell = CUIManager::Get())
      shell->IdleDueAt(m_video->GetFrameDue());
  return background || m_table.IsTurning();
}

void CMenuRace::OnBackgroundFrame()
{
  CMenuBase::OnBackgroundFrame();
  Step();
}

int CMenuRace::HoverAt(const POINT& p) const
{
  // The previous area is the next one's mirror image pixel for pixel: its
  // rightmost column, right - 1, stands where the next area's left does, so
  // that both arrows answer alike at their centres.
  const RECT& b = m_previousArea;
  if (Inside(b, p) && b.bottom > b.top &&
      p.x >= b.right - 1 - (b.right - b.left) * (b.bottom - p.y) / (b.bottom - b.top))
    return 2;
  const RECT& n = m_nextArea;
  if (Inside(n, p) && n.bottom > n.top &&
      p.x <= n.left + (n.right - n.left) * (n.bottom - p.y) / (n.bottom - n.top))
    return 1;
  return 0;
}

int CMenuRace::OnMouseMove(const POINT& point)
{
  const int hover = m_table.IsTurning() ? 0 : HoverAt(point);
  if (hover != m_hover)
  {
    m_hover = hover;
    Invalidate();
  }
  return CMenuBase::OnMouseMove(point);
}

int CMenuRace::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (message == WM_LBUTTONDOWN && !m_finished)
  {
    if (m_table.IsTurning())
    {
      // The turn completes on the next frame.
      while (m_video != nullptr && !m_video->IsLastFrame())
        m_video->NextFrame(false);
      return 1;
    }
    switch (HoverAt(point))
    {
    case 1:
      Next();
      return 1;
    case 2:
      Previous();
      return 1;
    default:
      break;
    }
  }
  return CMenuBase::OnMouseButton(message, point);
}

void CMenuRace::Draw(IDisplay* display)
{
  if (display == nullptr)
    return;
  CMenuBase::Draw(display);
  if (m_video != nullptr && GetDialog() != nullptr)
  {
    const RECT& r = GetDialog()->GetRect();
    const IDisplay::SSize size = m_video->GetSize();
    m_video->Draw(display, r,
                  POINT{r.left + ((r.right - r.left) - static_cast<int>(size.width)) / 2,
                        r.top + ((r.bottom - r.top) - static_cast<int>(size.height)) / 2});
  }
  if (m_table.IsTurning())
    return;
  // Both arrows show while the turntable stands; the one under the mouse
  // lights.
  if (ITransImage* next = m_hover == 1 ? m_highlightNext.get() : m_arrowNext.get())
    next->Draw(display, POINT{m_nextArea.left, m_nextArea.top}, &m_nextArea);
  if (ITransImage* previous = m_hover == 2 ? m_highlightPrevious.get() : m_arrowPrevious.get())
    previous->Draw(display, POINT{m_previousArea.left, m_previousArea.top}, &m_previousArea);
}
