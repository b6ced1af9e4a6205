#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Engine/Display/CDisplayDIB.h"
#include "Engine/Display/CPrimaryDisplayBase.h"
#include "Engine/Display/SystemPalette.h"

#include <cstdint>

// The primary display over a picture the size of the screen: drawing goes
// into the picture, and the idle step shows it in the window through its
// colour table, overlays drawn over it for the time of the copy.
class CPrimaryDisplayDIB : public CPrimaryDisplayBase
{
public:
  // Null when a global display exists already; otherwise the default
  // palette of new surfaces becomes the entries and the display is made and
  // held globally.
  static IPrimaryDisplay* Create(const uint8_t* screenEntries);
  ~CPrimaryDisplayDIB() override;

  IDisplay* CreateSnapshot() override;
  // Takes the entries as the picture's colour table and presents at once.
  void SetPalette(const uint8_t* screenEntries) override;
  int GetPalette(uint8_t* screenEntries, void** handle) override;
  // The nearest of the 20 fixed entries by the sum of the colour
  // differences; the lower index on ties.
  int GetNearestColor(uint32_t colour) override;
  int FlipToGdi() override { return 0; }
  const IDisplay::SSize* GetSize() override { return m_picture->GetSize(); }

private:
  explicit CPrimaryDisplayDIB(const uint8_t* screenEntries);
  IDisplay* DrawingSurface() override { return m_picture.Get(); }
  void ShowPicture() override;

  OwnerPtr<CDisplayDIB> m_picture;
};
