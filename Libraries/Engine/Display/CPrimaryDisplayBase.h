#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Display/IPrimaryDisplay.h"

#include <cstdint>
#include <vector>

class CUIManager;

// What both primary displays share: the drawing state, the count of pending
// presents, the overlays and the idle step that presents the picture with
// the overlays drawn over it for the time it is shown.
class CPrimaryDisplayBase : public IPrimaryDisplay
{
public:
  ~CPrimaryDisplayBase() override;

  IDisplay* BeginDraw() override;
  HRESULT EndDraw() override;
  // The whole picture is always presented, so the area is not kept.
  void Invalidate(const RECT* rect) override;
  bool IsDrawing(IDisplay** surface) override;
  HRESULT AddAddOn(IPrimaryAddOn* addOn, int order) override;
  HRESULT RemoveAddOn(IPrimaryAddOn* addOn) override;

  // The idle step: presents when something changed; never has more work.
  bool OnIdle();
  int PendingPresents() const { return m_pending; }
  // How many presents were made since the display began.
  unsigned PresentCount() const { return m_presents; }

protected:
  CPrimaryDisplayBase();
  // Registers the idle step with the shell; the display is ready then.
  void RegisterIdleStep();
  // Draws the overlays, shows the picture and erases the overlays again,
  // whatever the pending count; nothing is pending afterwards.
  void Present();

  // The surface handed out for drawing.
  virtual IDisplay* DrawingSurface() = 0;
  // Shows the picture as it is now on the screen.
  virtual void ShowPicture() = 0;

  SmartPtr<CUIManager> m_shell;

private:
  struct AddOn
  {
    IPrimaryAddOn* addOn;
    int order;
  };

  void DrawAddOns();
  void EraseAddOns();

  IDisplay* m_drawing = nullptr;
  int m_idleId = 0;
  int32_t m_pending = 0;
  unsigned m_presents = 0;
  std::vector<AddOn> m_addOns;
};
