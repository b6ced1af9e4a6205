#pragma once

class ITaskManagerHolder;

namespace terramaker
{
// Shows the text of the identifier in a one-button box over the dialog,
// held by the dialog's task manager.
void TellInDialog(ITaskManagerHolder* dialog, const char* textId);
}
