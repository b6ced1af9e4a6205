#pragma once

#include "Network2/IKyNetReception.h"
#include "Platform/Os/WinTypes.h"

// Wakes the owner by posting a registered message to its window; never a
// direct call, so it is safe on any thread.
class CKyNetReceptionWnd : public IKyNetReception
{
public:
  CKyNetReceptionWnd(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) noexcept
      : m_window(window), m_message(message), m_wParam(wParam), m_lParam(lParam)
  {
  }

  void OnMessagesWaiting() override;

private:
  HWND m_window;
  UINT m_message;
  WPARAM m_wParam;
  LPARAM m_lParam;
};
