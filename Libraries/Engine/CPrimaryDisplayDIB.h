#pragma once

#include "Base/OwnerPtr.h"
#include "Base/SmartPtr.h"
#include "Engine/CDisplayDIB.h"
#include "Engine/IPrimaryDisplay.h"

#include <cstdint>
#include <vector>

class CUIManager;

// The system palette of a screen without a hardware palette: a grey ramp
// between the 20 fixed colours (0-9 and 246-255). Screen order.
void GetSystemPalette(uint8_t* screenEntries);

// The primary display over a picture the size of the screen: drawing goes
// into the picture, and the idle step shows it in the window through its
// colour table, overlays drawn over it for the time of the copy.
class CPrimaryDisplayDIB : public IPrimaryDisplay
{
public:
  // Null when a global display exists already; otherwise the default
  // palette of new surfaces becomes the entries and the display is made and
  // held globally.
  static IPrimaryDisplay* Create(const uint8_t* screenEntries);
  ~CPrimaryDisplayDIB() override;

  IDisplay* CreateSnapshot() override;
  void SetPalette(const uint8_t* screenEntries) override;
  int GetPalette(uint8_t* screenEntries, void** handle) override;
  // The nearest of the 20 fixed entries by the sum of the colour
  // differences; the lower index on ties.
  int GetNearestColor(uint32_t colour) override;
  int FlipToGdi() override { return 0; }
  const IDisplay::SSize* GetSize() override { return m_picture->GetSize(); }
  IDisplay* BeginDraw() override;
  HRESULT EndDraw() override;
  void Invalidate(const RECT* rect) override;
  bool IsDrawing(IDisplay** surface) override;
  HRESULT AddAddOn(IPrimaryAddOn* addOn, int order) override;
  HRESULT RemoveAddOn(IPrimaryAddOn* addOn) override;

  // The idle step: presents when something changed; never has more work.
  bool OnIdle();
  int PendingPresents() const { return m_pending; }

private:
  struct AddOn
  {
    IPrimaryAddOn* addOn;
    int order;
  };

  explicit CPrimaryDisplayDIB(const uint8_t* screenEntries);
  void Present();
  void DrawAddOns();
  void EraseAddOns();
  void CopyToScreen();

  OwnerPtr<CDisplayDIB> m_picture;
  IDisplay* m_drawing = nullptr;
  int m_idleId = 0;
  int32_t m_pending = 0;
  SmartPtr<CUIManager> m_shell;
  std::vector<AddOn> m_addOns;
  std::vector<uint32_t> m_screen;
};
