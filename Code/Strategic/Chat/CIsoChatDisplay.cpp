/*
 * Draws recent chat lines with race logos over the primary display. Lines come from the phase's
 * history at construction and from OnChat afterwards; both are wrapped to the area's width and
 * stored in a CChatLineList, which decides when they vanish. The display calls Draw and Erase
 * through the add-on registered in the constructor. With saved ground, Draw keeps what lies
 * beneath and Erase puts it back. The destructor withdraws both registrations, so the phase and
 * the owner must live at least as long.
 */
#include "Strategic/Chat/CIsoChatDisplay.h"

#include "App/Texts/ChatWrap.h"
#include "Base/Shell/CUIManager.h"
#include "Client/Session/CPhase.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Images/ITransImage.h"
#include "Engine/Text/CFont.h"
#include "ImgLib/CKelFonts.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/CInterface.h"

namespace
{
// Light letters in a black ring read on any ground of the map: the
// colours as the screen's palette comes nearest to them (0x00BBGGRR).
constexpr std::uint32_t kOutlineColour = 0x000000;
constexpr std::uint32_t kTextColour = 0xB0F0FF;

std::uint8_t NearestIndex(const SmartPtr<IPrimaryDisplay>& display, std::uint32_t colour)
{
  // Palette index 0 stands in when there is no display.
  return display ? static_cast<std::uint8_t>(display->GetNearestColor(colour)) : 0;
}

std::uint32_t Now()
{
  SmartPtr<CUIManager> shell = CUIManager::Get();
  return shell ? shell->GetTime() : 0;
}

ITransImage* RaceLogo(const LRaceCategory* race)
{
  SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  return race != nullptr && symbols ? symbols->GetRaceLogo(*race) : nullptr;
}

void DrawOutlined(const CFont& font, CDisplayLock& lock, int pitch, int x, int y, int right, const char* text,
                  const SmartPtr<IPrimaryDisplay>& display)
{
  const std::uint8_t ring = NearestIndex(display, kOutlineColour);
  const std::uint8_t letters = NearestIndex(display, kTextColour);
  // The ring all round, corners too, then the letters.
  const struct
  {
    int dx, dy;
    // The letters come last so that no ring pass covers them. For text at x 100, the ring is drawn
    // at 99, 100 and 101, and the letters at 100.
    std::uint8_t colour;
  } passes[] = {{-1, -1, ring}, {0, -1, ring}, {1, -1, ring}, {-1, 0, ring},  {1, 0, ring},
                {-1, 1, ring},  {0, 1, ring},  {1, 1, ring},  {0, 0, letters}};
  for (const auto& pass : passes)
  {
    const RECT rect{x + pass.dx, y + pass.dy, right + pass.dx, y + pass.dy + CIsoChatDisplay::kLineHeight};
    POINT end{0, 0};
    font.DrawText(end, lock.GetPixels(), pitch, rect, CFont::kSingleTop, false, pass.colour, text);
  }
}
} // namespace

// The area is widened to the left by the logo column, so the text itself starts at the left edge
// the caller gave.
CIsoChatDisplay::CIsoChatDisplay(CInterface* owner, CPhase* phase, const RECT& rect, Ground ground)
    : m_display(IPrimaryDisplay::Get()), m_owner(owner),
      m_phase(phase), m_rect{rect.left - kLogoWidth, rect.top, rect.right, rect.bottom}, m_ground(ground)
{
  const std::uint32_t now = Now();
  if (m_phase != nullptr)
  {
    const std::vector<ChatLine> history = m_phase->GetChatHistory();
    // With eight lines in the history, the first taken is index 3, leaving the latest five.
    const std::size_t first =
        history.size() > CChatLineList::kMaxLines ? history.size() - CChatLineList::kMaxLines : 0;
    for (std::size_t i = first; i < history.size(); ++i)
    {
      const ChatLine& line = history[i];
      // Unsigned subtraction gives the right age even after the clock has wrapped. The line keeps
      // its original time, so one that is 4 s old shows for 6 s more, not a fresh ten.
      if (now - line.time < CChatLineList::kShowMs)
      {
        AddWrapped(RaceLogo(line.race), line.text.c_str(), line.time);
      }
    }
    m_phase->AddChatListener(this);
  }
  if (m_display)
  {
    AddPrimaryAddOn(this, kDrawOrder);
  }
}

CIsoChatDisplay::~CIsoChatDisplay()
{
  if (m_display)
  {
    RemovePrimaryAddOn(m_display.Get(), this);
  }
  if (m_phase != nullptr)
  {
    m_phase->RemoveChatListener(this);
  }
}

void CIsoChatDisplay::AddLine(ITransImage* image, const char* text)
{
  AddWrapped(image, text, Now());
}

void CIsoChatDisplay::AddWrapped(ITransImage* image, const char* text, std::uint32_t time)
{
  if (text == nullptr)
  {
    m_lines.Add(image, text, time);
    return;
  }
  // A long line (a code word's confirmation, a long sentence) goes on in the
  // lines below its sender's logo instead of running off the area.
  const std::vector<std::string> lines = WrapChatRows(text, m_rect.right - m_rect.left - kLogoWidth);
  // The list owns the image, so just one row may receive it. Rows count as separate lines: a
  // message of seven non-empty rows keeps rows three to seven and loses its logo with the first.
  for (std::size_t i = 0; i < lines.size(); ++i)
    m_lines.Add(i == 0 ? image : nullptr, lines[i].c_str(), time);
}

void CIsoChatDisplay::OnChat(const LRaceCategory* race, const char* text)
{
  AddLine(RaceLogo(race), text);
}

void CIsoChatDisplay::Draw(IDisplay* surface, RECT& touched)
{
  // The owner is checked before Expire, so lines are not dropped while it is inactive; overdue
  // ones go at the next draw. Leaving here does not change touched.
  if (surface == nullptr || m_owner == nullptr || !m_owner->IsActive() || m_lines.Expire(Now()) == 0)
  {
    return;
  }
  SmartPtr<CKelFonts> fonts = CKelFonts::Get();
  const CFont* font = fonts ? fonts->GetNormal().GetFont() : nullptr;
  if (m_ground == Ground::kSaved)
  {
    // The ground must be saved before anything is drawn over it. If that fails nothing is drawn,
    // since Erase could not restore it.
    if (!m_saved.Save(surface, POINT{m_rect.left, m_rect.top},
                      IDisplay::SSize{m_rect.right - m_rect.left, m_rect.bottom - m_rect.top}))
    {
      return;
    }
    m_drawn = true;
  }
  for (int i = 0; i < m_lines.GetCount(); ++i)
  {
    const CChatLineList::Line& line = m_lines.GetLine(i);
    const int y = m_rect.top + kLineHeight * i;
    if (line.image)
    {
      line.image->Draw(surface, POINT{m_rect.left, y}, &m_rect);
    }
    CDisplayLock lock;
    // The surface is locked after the logo has been drawn, and anew for each line. Without a font
    // the logos still appear.
    if (font != nullptr && lock.Lock(surface))
    {
      DrawOutlined(*font, lock, surface->GetPitch(), m_rect.left + kLogoWidth, y, m_rect.right,
                   line.text.c_str(), m_display);
    }
  }
  touched = m_rect;
}

void CIsoChatDisplay::Erase(IDisplay* surface, RECT& touched)
{
  // m_drawn is set only with saved ground, so in any other mode this does nothing. Clearing it
  // below allows one restore for each draw.
  if (!m_drawn)
  {
    return;
  }
  m_saved.Restore(surface);
  m_drawn = false;
  touched = m_rect;
}
