#pragma once

#include <cstdint>

class CButtonIntHandler;
class CButtonInterf;
class CDialogInterf;
class CEditBoxInterf;
class CLBoxDisplayHandler;
class CLBoxSelectHandler;
class CListBoxInterf;
class CRButtonHandler;
class CRadioButtonInterf;
class CSpinButtonIntHandler;
class CSpinButtonInterf;
class CTLBoxGetTextHandler;
class CTextListBox;
class CToggleButton;
class CToggleHandler;

// Find a control of a dialog by name and install its handler. Each takes the
// handler: it goes into the control, or is deleted when the control is
// missing, which is reported with the context (the dialog's name).
CButtonInterf* BindButton(CDialogInterf* dialog, const char* name, const char* context,
                          CButtonIntHandler* handler, std::int32_t hotKey = 0);
CToggleButton* BindToggle(CDialogInterf* dialog, const char* name, const char* context,
                          CToggleHandler* handler, std::int32_t hotKey = 0);
CRadioButtonInterf* BindRadioButton(CDialogInterf* dialog, const char* name, const char* context,
                                    CRButtonHandler* handler);
CTextListBox* BindTextListBox(CDialogInterf* dialog, const char* name, const char* context,
                              CTLBoxGetTextHandler* handler);
CListBoxInterf* BindListBoxDisplay(CDialogInterf* dialog, const char* name, const char* context,
                                   CLBoxDisplayHandler* handler);
CListBoxInterf* BindListBoxSelect(CDialogInterf* dialog, const char* name, const char* context,
                                  CLBoxSelectHandler* handler);
CSpinButtonInterf* BindSpinButton(CDialogInterf* dialog, const char* name, const char* context,
                                  CSpinButtonIntHandler* handler);
CEditBoxInterf* BindEditBox(CDialogInterf* dialog, const char* name, const char* context, std::int32_t filter,
                            std::int32_t maxLength);
