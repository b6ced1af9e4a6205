/*
 * Gives a text list the editor's common colours; a null list is ignored.
 */
#include "Terramaker/Dialogs/Bases/EditorLists.h"

#include "Interface/Lists/CTextListBox.h"

#include <cstdint>

namespace terramaker
{
namespace
{
constexpr std::uint32_t kEditorListText = 0x000000;
constexpr std::uint32_t kEditorListGround = 0xFFFFFF;
constexpr std::uint32_t kEditorListChosenText = 0xFFFFFF;
// The dark blue of the chosen line: blue is the highest of the three bytes, red the lowest.
constexpr std::uint32_t kEditorListChosenGround = 0x800000;
}

void ShowAsEditorList(CTextListBox* list)
{
  if (list != nullptr)
    list->SetColors(kEditorListText, kEditorListGround, kEditorListChosenText, kEditorListChosenGround);
}
}
