/*
 * Shows a screen that fades the picture beneath it and then calls back. A timer, running while the
 * screen is active, drives CPaletteFadeSteps, and OnTick acts on each result. Until the Black step
 * Draw shows a snapshot of the old screen, remapped through the working palette; after it, a plain
 * fill. When the steps end, the timer is removed and the end callback runs once.
 */
#include "Menus/Fades/CPaletteFadeInterf.h"

#include "Base/Shell/CTimerHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/DisplayFill.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Palette/CPalette.h"
#include "Interface/CInterfManager.h"
#include "Interface/Utils/InterfUtils.h"

#include <algorithm>

namespace
{
// Falls back to 640 by 480 when there is no interface manager to ask.
RECT PaletteFadeScreen()
{
  SmartPtr<CInterfManager> manager = CInterfManager::Get();
  return manager ? manager->GetScreenRect() : RECT{0, 0, 640, 480};
}

// Without a primary display the palette stays all zero.
CPaletteFadeSteps::Palette DisplayPalette()
{
  CPaletteFadeSteps::Palette palette{};
  if (SmartPtr<IPrimaryDisplay> display = IPrimaryDisplay::Get())
    display->GetPalette(palette.data(), nullptr);
  return palette;
}

bool IsPaletteFadeSkip(std::uint16_t message)
{
  return message == WM_LBUTTONDOWN;
}
}

// Holds a plain pointer to the fade, so the timer must be removed before the fade is destroyed;
// the destructor does that first.
struct CPaletteFadeInterf::Timer : CTimerHandler
{
  explicit Timer(CPaletteFadeInterf* fade) : owner(fade) {}
  void OnTimer() override { owner->OnTick(); }
  CPaletteFadeInterf* owner;
};

CPaletteFadeInterf::CPaletteFadeInterf(std::uint32_t target, int steps, unsigned periodMs,
                                       std::function<void()> onEnd)
    : CInterface(nullptr, PaletteFadeScreen()),
      m_steps(std::make_unique<CPaletteFadeSteps>(DisplayPalette(), target, steps)),
      m_onEnd(std::move(onEnd)), m_period(periodMs)
{
  if (SmartPtr<CInterfManager> manager = CInterfManager::Get())
  {
    // Taken before this screen is shown, so that it holds the picture to be faded and not the fade
    // itself. Without a manager there is no snapshot, and Draw only fills.
    m_snapshot.reset(manager->CreateScreenSnapshot());
    manager->ShowInterface(this);
  }
}

CPaletteFadeInterf::~CPaletteFadeInterf()
{
  RemoveTimer();
  if (CInterfManager* manager = CInterfManager::Find())
    manager->HideInterface(this);
}

void CPaletteFadeInterf::AddTimer()
{
  SmartPtr<CUIManager> shell = CUIManager::Get();
  // An id of 0 means no timer. A repeated activation keeps the running timer instead of adding a
  // second one, which would double the speed of the fade.
  if (m_timerId != 0 || !shell)
    return;
  auto* timer = new Timer(this); // the shell's registry owns the handler
  m_timerId = shell->AddTimer(timer, m_period);
  if (m_timerId == 0)
    delete timer; // refused: the shell did not take it
}

void CPaletteFadeInterf::RemoveTimer()
{
  if (m_timerId == 0)
    return;
  if (SmartPtr<CUIManager> shell = CUIManager::Get())
    shell->RemoveTimer(m_timerId);
  // Cleared even when the shell is gone, so a later activation can register again.
  m_timerId = 0;
}

void CPaletteFadeInterf::OnActivate(bool active, bool byApplication)
{
  CInterface::OnActivate(active, byApplication);
  // Losing activation pauses the fade. The progress lives in m_steps, so the next activation
  // carries on from there.
  if (active)
    AddTimer();
  else
    RemoveTimer();
}

void CPaletteFadeInterf::OnTick()
{
  switch (m_steps->OnTick())
  {
  case CPaletteFadeSteps::TickResult::Stepped:
    Invalidate();
    break;
  case CPaletteFadeSteps::TickResult::Black:
    // Dropping the snapshot is what switches Draw from the remapped picture to the plain fill.
    m_snapshot.reset();
    Invalidate();
    break;
  case CPaletteFadeSteps::TickResult::Ended:
  {
    // The timer goes before the callback, because the callback may destroy this object. For the
    // same reason no member may be used after onEnd() returns.
    RemoveTimer();
    // Handed out before it runs: the owner may drop this screen from it.
    const std::function<void()> onEnd = std::move(m_onEnd);
    // A moved-from std::function has an unspecified state; setting it to null makes sure the
    // callback cannot run a second time.
    m_onEnd = nullptr;
    if (onEnd)
      onEnd();
    break;
  }
  case CPaletteFadeSteps::TickResult::Idle:
    break;
  }
}

void CPaletteFadeInterf::DrawRemapped(IDisplay* display)
{
  // Each colour of the snapshot becomes the colour of the display's palette
  // nearest to what the fade has made of it.
  const CPalette start(m_steps->GetStart().data());
  const CPaletteFadeSteps::Palette& working = m_steps->GetWorking();
  std::uint8_t table[256];
  // A colour takes four bytes in the working palette, of which the first three are used: index 10
  // reads bytes 40, 41 and 42.
  for (int i = 0; i < 256; ++i)
    table[i] =
        static_cast<std::uint8_t>(start.NearestIndex(working[i * 4], working[i * 4 + 1], working[i * 4 + 2]));
  // The snapshot is copied in first, since the remap below rewrites pixels already on the display.
  CopyBackgroundRect(display, POINT{0, 0}, GetRect(), m_snapshot.get());
  CDisplayLock lock;
  if (!lock.Lock(display))
    return;
  const IDisplay::SSize* size = display->GetSize();
  const RECT& rect = GetRect();
  // Cut to the surface because the remap works on raw pixels: on a display 640 wide, a rectangle
  // from -10 to 700 becomes 0 to 640. One that lies wholly outside ends up empty and is skipped.
  const RECT inside{std::max<int32_t>(0, rect.left), std::max<int32_t>(0, rect.top),
                    std::min<int32_t>(size->width, rect.right), std::min<int32_t>(size->height, rect.bottom)};
  if (inside.left < inside.right && inside.top < inside.bottom)
    RemapRect(lock.GetPixels(), inside, display->GetPitch(), table);
}

void CPaletteFadeInterf::Draw(IDisplay* display)
{
  if (display == nullptr)
    return;
  if (m_snapshot)
  {
    DrawRemapped(display);
    return;
  }
  FillDisplay(display, 0);
}

int CPaletteFadeInterf::OnMouseButton(std::uint16_t message, const POINT& point)
{
  // The click skips ahead in the steps but does not end the fade here; the callback still comes
  // through OnTick. The base class gets the click too.
  if (IsPaletteFadeSkip(message))
    m_steps->Skip();
  return CInterface::OnMouseButton(message, point);
}

int CPaletteFadeInterf::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  // This key skips just as a left click does, and the base class still receives it.
  if (key == 27)
    m_steps->Skip();
  return CInterface::OnKey(key, keyData);
}
