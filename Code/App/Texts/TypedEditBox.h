#pragma once

struct TypedText;
class CDialogInterf;
class CEditBoxInterf;

// The edit box of the dialog bound with the filter, the length and the
// width of the typed text; null, as reported, when there is none.
CEditBoxInterf* BindTypedEditBox(CDialogInterf* dialog, const char* name, const char* context,
                                 const TypedText& typed);
// An edit box given the filter, the length and the width of the typed text.
void LimitTyping(CEditBoxInterf* edit, const TypedText& typed);
