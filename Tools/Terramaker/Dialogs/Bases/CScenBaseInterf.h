#pragma once

#include "Interface/Screens/CPopupInterf.h"

class IDisplay;
class IKelmoraObjectMap;

namespace terramaker
{
class IDialogHost;

// The base of the editor's plain property dialogs: a popup of the editor's
// dialog scripts over the editor that opened it, showing the arrow when
// nothing else gives a cursor, and painting its own artwork behind the
// controls it fills.
class CScenBaseInterf : public CPopupInterf
{
public:
  CScenBaseInterf(const char* dialogName, IDialogHost* host);
  ~CScenBaseInterf() override;

  void FindCursor(CInterfCursor** result, const POINT& point) override;
  // Puts the part of the dialog's artwork under the rectangle back.
  void EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect);

  IDialogHost* GetHost() const { return m_host; }
  IKelmoraObjectMap* GetObjectMap() const;

private:
  IDialogHost* m_host;
};
}
