#pragma once

#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"

// Closes the box on any answer: takes it off the interface stack and
// deletes it.
class CKelMsgBoxButtonHandlerStd : public CKelMsgBoxButtonHandler
{
public:
  void OnButton(CKelmoraMsgBox* box, bool ok) override;
};
