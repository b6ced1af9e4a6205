#pragma once

#include "Platform/Os/WinTypes.h"

#include <functional>

// A modal message box (text and caption in UTF-8) with the buttons,
// icon and default button of the type; answers the button chosen (IDOK...).
// Without a display (no video, or SDL's dummy or offscreen driver) the text
// goes to the platform log and the default button is the answer.
// While the box is shown the calling thread keeps dispatching its posted
// messages and timers, as the system box's own loop does; a quit message
// that arrives meanwhile is posted again when the box closes. Once an end
// signal is taken (see EndSignals.h) no box shows, and one shown closes.
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);

// Work to bring to rest before any box shows. SDL shows its boxes on X in a
// forked process, and a lock another thread held at the fork stays held in
// that process for good (the sanitizers' allocator's among them), so a thread
// that may be busy then is stopped first. `settle` runs on the thread that
// asks for the box; the answer is for RemoveBeforeMessageBox.
int AddBeforeMessageBox(std::function<void()> settle);
void RemoveBeforeMessageBox(int id);

// Runs `show` on a thread of its own and answers its result; until it
// returns, the calling thread dispatches its messages and timers (the loop
// of a modal box).
int RunModalLoop(const std::function<int()>& show);
