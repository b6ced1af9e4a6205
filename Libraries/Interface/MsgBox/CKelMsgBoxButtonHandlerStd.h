#pragma once

#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"

// Closes the box on any answer, Cancel too: takes it off the interface
// stack and puts it on the delete-later list.
class CKelMsgBoxButtonHandlerStd : public CKelMsgBoxButtonHandler
{
public:
  void OnButton(CKelmoraMsgBox* box, bool ok) override;
  void OnCancel(CKelmoraMsgBox* box) override;

private:
  static void Close(CKelmoraMsgBox* box);
};
