/*
 * Writes the fixed captions of the menu dialogs from one table. MenuCaptions picks the rows of a
 * dialog by its name, and ShowMenuCaptions looks up the text of each row and puts it into the
 * named control. The dialog and its name are passed separately and the name alone chooses the
 * rows, so a caller must pass a pair that belongs together.
 */
#include "Menus/Screens/MenuCaptions.h"

#include "Base/CKelmoraID.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Texts/InterfText.h"

#include <cstring>

namespace
{
// One row ties a control of a dialog to the identifier of its text. Several rows may share a text:
// "X006TA0047" captions the name field in DLG_SESSION, DLG_HOST and DLG_LOAD_SKIRMISH, so a change
// to that text shows in all three.
struct SMenuCaption
{
  const char* dialog;
  const char* control;
  const char* textId;
};

// The network menus' fields and lists and the lord menu's difficulty with
// their captions (also listed in
// the interface bindings, where the content check measures them).
constexpr SMenuCaption kMenuCaptions[] = {
    {"DLG_PROTOCOL", "TXT_TITLE", "X006TA0040"},
    {"DLG_PROTOCOL", "TXT_CAPTION_LIST", "X006TA0041"},
    {"DLG_PROTOCOL", "TXT_CAPTION_ADDRESS", "X006TA0042"},
    {"DLG_PROTOCOL", "TXT_HELP", "X006TA0043"},
    {"DLG_SESSION", "TXT_TITLE", "X006TA0044"},
    {"DLG_SESSION", "TXT_CAPTION_GAMES", "X006TA0045"},
    {"DLG_SESSION", "TXT_CAPTION_PLAYERS", "X006TA0046"},
    {"DLG_SESSION", "TXT_CAPTION_NAME", "X006TA0047"},
    {"DLG_SESSION", "TXT_CAPTION_PASSWORD", "X006TA0048"},
    {"DLG_HOST", "TXT_TITLE", "X006TA0049"},
    {"DLG_HOST", "TXT_CAPTION_SCENARIO", "X006TA0050"},
    {"DLG_HOST", "TXT_CAPTION_NAME", "X006TA0047"},
    {"DLG_HOST", "TXT_CAPTION_GAME", "X006TA0051"},
    {"DLG_HOST", "TXT_CAPTION_PASSWORD", "X006TA0048"},
    {"DLG_LOAD_SKIRMISH", "TXT_TITLE", "X006TA0052"},
    {"DLG_LOAD_SKIRMISH", "TXT_CAPTION_SAVE", "X006TA0053"},
    {"DLG_LOAD_SKIRMISH", "TXT_CAPTION_NAME", "X006TA0047"},
    {"DLG_LOAD_SKIRMISH", "TXT_CAPTION_GAME", "X006TA0051"},
    {"DLG_LOAD_SKIRMISH", "TXT_CAPTION_PASSWORD", "X006TA0048"},
    {"DLG_LOBBY", "TXT_CAPTION_RACE", "X006TA0054"},
    {"DLG_LOBBY", "TXT_RACES_1", "X005TA0279"},
    {"DLG_LOBBY", "TXT_RACES_2", "X005TA0280"},
    {"DLG_LOBBY", "TXT_RACES_3", "X005TA0277"},
    {"DLG_LOBBY", "TXT_RACES_4", "X005TA0278"},
    {"DLG_LOBBY", "TXT_CAPTION_LORD", "X006TA0055"},
    {"DLG_LOBBY", "TXT_LORD_1", "X006TA0056"},
    {"DLG_LOBBY", "TXT_LORD_2", "X006TA0057"},
    {"DLG_LOBBY", "TXT_LORD_3", "X006TA0058"},
    {"DLG_LOBBY", "TXT_CAPTION_DIFFICULTY", "X006TA0059"},
    {"DLG_LOBBY", "TXT_DIFFICULTY_1", "X010TA0002"},
    {"DLG_LOBBY", "TXT_DIFFICULTY_2", "X010TA0003"},
    {"DLG_LOBBY", "TXT_DIFFICULTY_3", "X010TA0004"},
    {"DLG_LOBBY", "TXT_DIFFICULTY_4", "X006TA0060"},
    {"DLG_LOBBY", "TXT_CAPTION_MAXPLAYER", "X006TA0061"},
    {"DLG_LOBBY", "TXT_CAPTION_GOLD", "X006TA0062"},
    {"DLG_LOBBY", "TXT_CAPTION_MANA", "X006TA0063"},
    {"DLG_LOBBY", "TXT_CAPTION_PLAYERS", "X006TA0064"},
    {"DLG_LOBBY", "TXT_CAPTION_CHAT", "X006TA0065"},
    {"DLG_LOBBY", "TXT_CAPTION_TURN", "X006TA0066"},
    {"DLG_CHOOSE_LORD", "TXT_CAPTION_DIFFICULTY", "X006TA0059"},
};
} // namespace

// Names are compared exactly, case included, and the pairs keep the order of the table.
// "DLG_CHOOSE_LORD" gives a single pair, TXT_CAPTION_DIFFICULTY with X006TA0059, while a null name
// gives an empty list.
std::vector<std::pair<std::string, std::string>> MenuCaptions(const char* dialogName)
{
  std::vector<std::pair<std::string, std::string>> captions;
  for (const SMenuCaption& caption : kMenuCaptions)
    if (dialogName != nullptr && std::strcmp(caption.dialog, dialogName) == 0)
      captions.emplace_back(caption.control, caption.textId);
  return captions;
}

// A null dialog ends the call before the table is searched; a null name finds no rows, so nothing
// is written.
void ShowMenuCaptions(CDialogInterf* dialog, const char* dialogName)
{
  if (dialog == nullptr)
    return;
  for (const auto& [control, textId] : MenuCaptions(dialogName))
    ShowControlText(dialog, control.c_str(), InterfText(CKelmoraID(textId.c_str())));
}
