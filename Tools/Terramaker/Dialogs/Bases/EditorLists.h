#pragma once

class CTextListBox;

namespace terramaker
{
// The editor's lists all look alike: dark lines on white, the chosen line
// white on dark blue, and the rows below the last line white as well.
void ShowAsEditorList(CTextListBox* list);
}
