/*
 * Keeps an 8-bit picture the size of the screen and shows it in the window through its own colour
 * table. SetPalette replaces that table and presents at once; otherwise ShowPicture turns the
 * table into 32-bit colours and hands them to the window with the pixels. The object registers
 * itself as the global display while it is being constructed, so Create has to rule out an
 * existing one first.
 */
#include "Engine/Display/CPrimaryDisplayDIB.h"

#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Display/Surfaces.h"
#include "Engine/Palette/PaletteFunctions.h"
#include "Platform/Display/CDisplayWindow.h"

#include <cstdlib>
#include <cstring>

namespace
{
// The index of the i-th of the 20 fixed entries: 0-9, then 246-255.
int FixedIndex(int i)
{
  return i < 10 ? i : 236 + i;
}
} // namespace

IPrimaryDisplay* CPrimaryDisplayDIB::Create(const uint8_t* screenEntries)
{
  // Checked before anything changes, so a refused call leaves the default palette as it was.
  if (IPrimaryDisplay::Get())
    return nullptr;
  SetDefaultPalette(screenEntries);
  // The constructor gives the object to the global holder, so the pointer from new is not kept
  // here.
  new CPrimaryDisplayDIB(screenEntries);
  return IPrimaryDisplay::Get().Get();
}

CPrimaryDisplayDIB::CPrimaryDisplayDIB(const uint8_t* screenEntries)
    : m_picture(new CDisplayDIB(screenEntries, CDisplayWindow::kWidth, CDisplayWindow::kHeight))
{
  IPrimaryDisplay::SetGlobal(SmartPtr<IPrimaryDisplay>(this));
  SetPalette(screenEntries);
  RegisterIdleStep();
}

CPrimaryDisplayDIB::~CPrimaryDisplayDIB() = default;

IDisplay* CPrimaryDisplayDIB::CreateSnapshot()
{
  // Only pixels are copied: CreateDisplayDIB gives the snapshot the default palette, not the
  // picture's current colour table.
  const IDisplay::SSize size = *m_picture->GetSize();
  CDisplayDIB* snapshot = CreateDisplayDIB(size.width, size.height);
  if (!snapshot)
    return nullptr;
  uint8_t* from = nullptr;
  uint8_t* to = nullptr;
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
    // Strictly smaller, so the first of equal entries wins; -1 marks that nothing has been
    // compared yet.
    if (bestDistance < 0 || distance < bestDistance)
    {
      best = FixedIndex(i);
      bestDistance = distance;
    }
  }
  return best;
}

void CPrimaryDisplayDIB::ShowPicture()
{
  CDisplayWindow* window = CDisplayWindow::Current();
  const CDIB* dib = m_picture->GetDIB();
  if (!window || !dib->GetBits() || dib->GetWidth() < CDisplayWindow::kWidth ||
      dib->GetHeight() < CDisplayWindow::kHeight)
    return;
  uint32_t colours[256];
  const uint8_t* table = dib->GetColorTable();
  // Table bytes are blue, green, red; 10, 20, 30 (hex) pack to 0x00302010.
  for (int i = 0; i < 256; ++i)
    colours[i] = uint32_t{table[i * 4 + 2]} << 16 | uint32_t{table[i * 4 + 1]} << 8 | table[i * 4];
  const std::ptrdiff_t pitch = dib->GetPitch();
  // The window wants the top row first. A bottom-up picture stores it last: with 480 rows and a
  // pitch of 640 it starts at byte 479 * 640 = 306560, and the pitch passed is -640 to walk back
  // through memory.
  const uint8_t* first = dib->GetBits() + (dib->IsTopDown() ? 0 : (dib->GetHeight() - 1) * pitch);
  window->PresentIndexed(first, dib->IsTopDown() ? pitch : -pitch, colours);
}
