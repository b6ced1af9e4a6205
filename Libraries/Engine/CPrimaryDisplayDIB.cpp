/*
 * Shows an off-screen picture of 8-bit colour indices in the display window. Callers draw between
 * BeginDraw and EndDraw; EndDraw and Invalidate merely raise m_pending, and OnIdle, registered
 * with the shell, turns whatever has gathered into one Present. Present has the add-ons draw on
 * the picture, translates it through the colour table into m_screen for the window, then has the
 * add-ons erase themselves. SetPalette presents at once instead of waiting for idle time.
 */
#include "Engine/CPrimaryDisplayDIB.h"

#include "Base/CIdleHandler.h"
#include "Base/CUIManager.h"
#include "Engine/CPrimaryDisplayLock.h"
#include "Engine/PaletteFunctions.h"
#include "Engine/SurfaceBlits.h"
#include "Engine/Surfaces.h"
#include "Platform/Display/CDisplayWindow.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
// The 20 fixed colours as red, green, blue: entries 0-9, then 246-255.
constexpr uint8_t kFixedColours[20][3] = {{0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},
                                          {0, 0, 128},     {128, 0, 128},   {0, 128, 128},   {192, 192, 192},
                                          {192, 220, 192}, {166, 202, 240}, {255, 251, 240}, {160, 160, 164},
                                          {128, 128, 128}, {255, 0, 0},     {0, 255, 0},     {255, 255, 0},
                                          {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};

// Maps 0-9 to themselves and 10-19 to the top of the palette: 10 gives 246, 19 gives 255.
int FixedIndex(int i)
{
  return i < 10 ? i : 236 + i;
}
} // namespace

void GetSystemPalette(uint8_t* screenEntries)
{
  for (int i = 0; i < 256; ++i)
  {
    uint8_t* entry = screenEntries + i * 4;
    // A grey ramp for all entries; the second loop then overwrites ten at each end, leaving 10 to
    // 245 grey.
    entry[0] = entry[1] = entry[2] = static_cast<uint8_t>(i);
    entry[3] = 0;
  }
  for (int i = 0; i < 20; ++i)
    std::memcpy(screenEntries + FixedIndex(i) * 4, kFixedColours[i], 3);
}

IPrimaryDisplay* CPrimaryDisplayDIB::Create(const uint8_t* screenEntries)
{
  if (IPrimaryDisplay::Get())
    return nullptr;
  SetDefaultPalette(screenEntries);
  // The constructor puts the object into the global pointer, so the result of new is not kept
  // here.
  new CPrimaryDisplayDIB(screenEntries);
  return IPrimaryDisplay::Get().Get();
}

CPrimaryDisplayDIB::CPrimaryDisplayDIB(const uint8_t* screenEntries)
    : m_picture(new CDisplayDIB(screenEntries, CDisplayWindow::kWidth, CDisplayWindow::kHeight)),
      m_shell(CUIManager::Get())
{
  IPrimaryDisplay::SetGlobal(SmartPtr<IPrimaryDisplay>(this));
  SetPalette(screenEntries);
  if (m_shell)
  {
    auto* handler = new CIdleHandlerTempl<CPrimaryDisplayDIB>(this, &CPrimaryDisplayDIB::OnIdle);
    m_idleId = m_shell->AddIdleHandler(handler);
    if (m_idleId == 0)
      delete handler; // refused: the shell did not take it
  }
}

CPrimaryDisplayDIB::~CPrimaryDisplayDIB()
{
  // The handler calls back into this object, so it is withdrawn before anything else is taken
  // down.
  if (m_shell && m_idleId != 0)
    m_shell->RemoveIdleHandler(m_idleId);
  if (m_drawing)
    EndDraw();
  m_addOns.clear();
}

IDisplay* CPrimaryDisplayDIB::CreateSnapshot()
{
  const IDisplay::SSize size = *m_picture->GetSize();
  CDisplayDIB* snapshot = CreateDisplayDIB(size.width, size.height);
  if (!snapshot)
    return nullptr;
  uint8_t* from = nullptr;
  uint8_t* to = nullptr;
  // If either lock fails, the snapshot is still returned, only without the copied pixels; null
  // means that no surface could be made.
  if (m_picture->Lock(&from) != 0)
    return snapshot;
  if (snapshot->Lock(&to) == 0)
  {
    BlitSurface(to, snapshot->GetPitch(), 0, 0, from, m_picture->GetPitch(), 0, 0, size.width, size.height);
    snapshot->Unlock();
  }
  m_picture->Unlock();
  return snapshot;
}

void CPrimaryDisplayDIB::SetPalette(const uint8_t* screenEntries)
{
  m_picture->GetDIB()->SetColorTable(screenEntries);
  // The pixels are indices, so new colours alter the look without any drawing that would raise
  // m_pending.
  Present();
}

int CPrimaryDisplayDIB::GetPalette(uint8_t* screenEntries, void** handle)
{
  if (screenEntries)
    ConvertPaletteOrder(screenEntries, m_picture->GetDIB()->GetColorTable());
  if (handle)
    *handle = nullptr;
  return 0;
}

// Takes red from the lowest byte and searches only the 20 fixed entries, by the sum of the channel
// differences. With the fixed colours in the table, 0x0000F0 is red 240, 15 away from entry 249
// (255, 0, 0), which wins. On a tie the lower index stays.
int CPrimaryDisplayDIB::GetNearestColor(uint32_t colour)
{
  const int red = static_cast<int>(colour & 0xff);
  const int green = static_cast<int>((colour >> 8) & 0xff);
  const int blue = static_cast<int>((colour >> 16) & 0xff);
  const uint8_t* table = m_picture->GetDIB()->GetColorTable();
  int best = 0;
  int bestDistance = -1;
  for (int i = 0; i < 20; ++i)
  {
    const uint8_t* entry = table + FixedIndex(i) * 4; // blue, green, red
    const int distance = std::abs(entry[2] - red) + std::abs(entry[1] - green) + std::abs(entry[0] - blue);
    if (bestDistance < 0 || distance < bestDistance)
    {
      best = FixedIndex(i);
      bestDistance = distance;
    }
  }
  return best;
}

IDisplay* CPrimaryDisplayDIB::BeginDraw()
{
  // One drawing at a time: a second call gets null until EndDraw.
  if (m_drawing)
    return nullptr;
  m_drawing = m_picture.Get();
  return m_drawing;
}

HRESULT CPrimaryDisplayDIB::EndDraw()
{
  if (!m_drawing)
    return E_FAIL;
  m_drawing = nullptr;
  ++m_pending;
  return 0;
}

// The rectangle is ignored, since Present copies the whole picture.
void CPrimaryDisplayDIB::Invalidate(const RECT*)
{
  ++m_pending;
}

bool CPrimaryDisplayDIB::IsDrawing(IDisplay** surface)
{
  if (surface)
    *surface = m_drawing;
  return m_drawing != nullptr;
}

HRESULT CPrimaryDisplayDIB::AddAddOn(IPrimaryAddOn* addOn, int order)
{
  m_addOns.push_back(AddOn{addOn, order});
  // Stable, so add-ons of equal order keep the sequence in which they were added: orders 5, 1, 5
  // become 1, first 5, second 5.
  std::stable_sort(m_addOns.begin(), m_addOns.end(),
                   [](const AddOn& a, const AddOn& b) { return a.order < b.order; });
  return 0;
}

HRESULT CPrimaryDisplayDIB::RemoveAddOn(IPrimaryAddOn* addOn)
{
  auto it =
      std::find_if(m_addOns.begin(), m_addOns.end(), [addOn](const AddOn& a) { return a.addOn == addOn; });
  if (it == m_addOns.end())
    return E_FAIL;
  // Removes one entry; an add-on added twice stays registered once.
  m_addOns.erase(it);
  return 0;
}

bool CPrimaryDisplayDIB::OnIdle()
{
  if (m_pending == 0)
    return false;
  // While the shell is inactive, the pending work is dropped and a redraw is requested from the
  // shell instead.
  if (m_shell && !m_shell->IsActive())
  {
    m_pending = 0;
    m_shell->Redraw();
    return false;
  }
  Present();
  return false;
}

void CPrimaryDisplayDIB::Present()
{
  DrawAddOns();
  CopyToScreen();
  EraseAddOns();
  // Cleared last: an EndDraw during the add-on passes raises the count, and would otherwise cause
  // another present at the next idle call.
  m_pending = 0;
}

void CPrimaryDisplayDIB::DrawAddOns()
{
  CPrimaryDisplayLock lock;
  if (!lock.Begin())
    return;
  for (const AddOn& entry : m_addOns)
  {
    RECT touched{};
    entry.addOn->Draw(lock.GetDisplay(), touched);
  }
  lock.End(nullptr);
}

void CPrimaryDisplayDIB::EraseAddOns()
{
  CPrimaryDisplayLock lock;
  if (!lock.Begin())
    return;
  // Backwards, so overlapping add-ons are undone from the top: one drawn later may have saved
  // pixels that already show an earlier one.
  for (auto it = m_addOns.rbegin(); it != m_addOns.rend(); ++it)
  {
    RECT touched{};
    it->addOn->Erase(lock.GetDisplay(), touched);
  }
  lock.End(nullptr);
}

void CPrimaryDisplayDIB::CopyToScreen()
{
  CDisplayWindow* window = CDisplayWindow::Current();
  const CDIB* dib = m_picture->GetDIB();
  if (!window || !dib->GetBits())
    return;
  const int width = std::min(dib->GetWidth(), CDisplayWindow::kWidth);
  const int height = std::min(dib->GetHeight(), CDisplayWindow::kHeight);
  uint32_t colours[256];
  const uint8_t* table = dib->GetColorTable();
  // Table entries are blue, green, red; the bytes 240, 202, 166 become 0xA6CAF0.
  for (int i = 0; i < 256; ++i)
    colours[i] = uint32_t{table[i * 4 + 2]} << 16 | uint32_t{table[i * 4 + 1]} << 8 | table[i * 4];
  // The zero fill leaves black wherever the picture is smaller than the window.
  m_screen.assign(static_cast<size_t>(CDisplayWindow::kWidth) * CDisplayWindow::kHeight, 0);
  for (int y = 0; y < height; ++y)
  {
    // Rows stored bottom-up are read from the end: with a height of 480, screen row 0 comes from
    // row 479.
    const int row = dib->IsTopDown() ? y : dib->GetHeight() - 1 - y;
    const uint8_t* from = dib->GetBits() + static_cast<size_t>(row) * dib->GetPitch();
    uint32_t* to = m_screen.data() + static_cast<size_t>(y) * CDisplayWindow::kWidth;
    for (int x = 0; x < width; ++x)
      to[x] = colours[from[x]];
  }
  window->Present(m_screen.data(), CDisplayWindow::kWidth);
}
