#include "Engine/Display/CDirectDraw.h"
#include "Base/Shell/CGlobalServices.h"

#include "Engine/Display/SystemPalette.h"
#include "Platform/Display/CDisplayWindow.h"

#include <cstring>

namespace
{
constexpr int kModes[3][2] = {{640, 480}, {800, 600}, {1024, 768}};
// Flags of a palette entry that the system may not merge with another.
constexpr uint8_t kNoCollapse = 4;

SmartPtr<CDirectDraw>& GlobalState()
{
  static SmartPtr<CDirectDraw> state;
  return state;
}
} // namespace

SmartPtr<CDirectDraw> CDirectDraw::Get()
{
  return GlobalState();
}

void CDirectDraw::Release()
{
  GlobalState().Reset();
}

CDirectDraw::CDirectDraw()
{
  GetSystemPalette(m_entries);
}

CDirectDraw::~CDirectDraw() = default;

int CreateDirectDraw(HWND window, int mode, bool windowed)
{
  if (CDirectDraw::Get())
    return 1;
  if (mode < 0 || mode > 2)
    return 2;
  if (!window)
    return 4;
  auto* state = new CDirectDraw();
  GlobalState().Reset(state);
  CGlobalServices::Started("CDirectDraw", &CDirectDraw::Release);
  CDisplayWindow* screen = CDisplayWindow::Current();
  if (!screen || screen->Target() != window)
    return 5;
  state->m_screen = screen;
  if (!screen->SetWindowed(windowed))
    return 6;
  state->m_windowed = windowed;
  return state->SetDisplayMode(mode) ? 0 : 2;
}

bool CDirectDraw::ReadDisplayMode(int& width) const
{
  // The platform window always shows one 8-bit picture of its own size,
  // whether it covers the screen or not.
  if (!m_screen)
    return false;
  width = CDisplayWindow::kWidth;
  return true;
}

bool CDirectDraw::SetDisplayMode(int mode)
{
  if (mode < 0 || mode > 2)
    return false;
  // Full screen would switch the screen to the mode here; the platform
  // window has the one mode of its picture, so the mode read below decides.
  const int before = m_mode;
  int width = 0;
  if (!ReadDisplayMode(width))
    m_mode = kNoMode;
  else
    m_mode = width == 640 ? 0 : width == 800 ? 1 : width == 1024 ? 2 : kNoMode;
  if (m_mode == kNoMode)
    return false;
  if (m_mode == before)
    return true;
  m_width = kModes[m_mode][0];
  m_height = kModes[m_mode][1];
  MakePalette();
  m_primary.assign(static_cast<size_t>(m_width) * m_height, 0);
  m_back.assign(m_primary.size(), 0);
  m_backLocked = false;
  m_primaryShown = false;
  return true;
}

void CDirectDraw::KeepSystemColours()
{
  uint8_t system[1024];
  GetSystemPalette(system);
  for (int i = 0; i < 256; ++i)
  {
    if (IsSystemColourIndex(i))
      std::memcpy(m_entries + i * 4, system + i * 4, 4);
  }
}

void CDirectDraw::MakePalette()
{
  if (m_windowed)
  {
    KeepSystemColours();
    for (int i = 10; i < 246; ++i)
      m_entries[i * 4 + 3] = kNoCollapse;
  }
  m_hasPalette = true;
}

bool CDirectDraw::SetPalette(const uint8_t* screenEntries)
{
  if (!m_hasPalette || m_primary.empty())
    return false;
  uint8_t before[sizeof m_entries];
  std::memcpy(before, m_entries, sizeof before);
  std::memcpy(m_entries, screenEntries, sizeof m_entries);
  for (int i = 0; i < 256; ++i)
    m_entries[i * 4 + 3] = kNoCollapse;
  if (m_windowed)
    KeepSystemColours();
  // The same colours over the picture shown already would show the same
  // screen again (a window uncovered is drawn again by its own request).
  if (!m_primaryShown || std::memcmp(before, m_entries, sizeof before) != 0)
    ShowPrimary();
  return true;
}

bool CDirectDraw::Present()
{
  if (!m_screen || m_back.empty())
    return false;
  if (m_screen->IsLost() && m_screen->Restore())
    std::fill(m_primary.begin(), m_primary.end(), uint8_t{0});
  std::memcpy(m_primary.data(), m_back.data(), m_back.size());
  ShowPrimary();
  return true;
}

void CDirectDraw::ShowPrimary()
{
  if (!m_screen || m_primary.empty() || m_width < CDisplayWindow::kWidth ||
      m_height < CDisplayWindow::kHeight)
    return;
  uint32_t colours[256];
  for (int i = 0; i < 256; ++i)
  {
    const uint8_t* entry = m_entries + i * 4;
    colours[i] = uint32_t{entry[0]} << 16 | uint32_t{entry[1]} << 8 | entry[2];
  }
  m_screen->PresentIndexed(m_primary.data(), m_width, colours);
  m_primaryShown = true;
  ++m_shows;
}

HRESULT CDirectDraw::LockBack(uint8_t** pixels)
{
  if (m_back.empty() || m_backLocked)
    return E_FAIL;
  m_backLocked = true;
  *pixels = m_back.data();
  return 0;
}

HRESULT CDirectDraw::UnlockBack()
{
  if (!m_backLocked)
    return E_FAIL;
  m_backLocked = false;
  return 0;
}
