#pragma once

#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>

class CAutoDialog;
class CDialogInterf;
class CInterface;
class CLogFile;
class IDisplay;
class ITransImage;

// The interface utilities every screen uses: the current dialog scripts,
// the error output, dialogs built as children of a screen, translated
// tooltips, background painters and the grey remap table.

// Makes the dialog scripts current and builds the grey remap table of the
// palette (256 entries, screen order).
void InitInterfUtils(CAutoDialog* manager, const std::uint8_t* palette);
bool SetInterfErrorOutput(bool showMessages, CLogFile* sink);
// Writes the text to the sink and, when messages are shown, to a box.
void ReportInterfError(const char* text);
CAutoDialog* GetInterfAutoDialog();
// The application's window, null when there is none.
HWND InterfWindow();

// Builds the named dialog as a child of the parent: centred on the screen
// when asked, moved by the offset, at the given size (0: the dialog's own),
// at the child index when it is not negative. Null on failure.
CDialogInterf* CreateDialogInterf(CInterface* parent, const char* name, bool centre, const POINT& offset,
                                  const SIZE& size, std::int32_t index = -1);
// A new image of the current scripts' store, owned by the caller.
ITransImage* GetInterfImage(const char* name);
const std::uint8_t* GetGreyRemapTable();
// Replaces tooltip texts that are text identifiers by their texts.
void TranslateToolTips(CInterface* interface);
void DrawDialogBackground(IDisplay* display, const POINT& offset, const RECT& rect, CDialogInterf* dialog);
// Copies the part of the snapshot under the rectangle to the display, at
// the rectangle moved by the offset.
void CopyBackgroundRect(IDisplay* display, const POINT& offset, const RECT& rect, IDisplay* snapshot);
