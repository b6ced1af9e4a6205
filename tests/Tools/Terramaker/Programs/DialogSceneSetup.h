#pragma once

#include "Base/CKelmoraID.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CAutoDialog;
class CDialogInterf;
class CInterface;
class CKelmoraScenarioMap;
class IKelScenarioObject;
class IKelmoraObjectMap;
class ITransImage;
struct POINT;

namespace zvtest
{
class LoopScript;
}

namespace terramaker
{
class EditorSession;
}

namespace zvtest
{
// What the editor's dialog scenes share: the editor's dialog scripts made
// current over the game's interface pictures, a sample scenario opened as
// the editor opens it, and the objects looked for in it.

// Loads "terramaker.dlg" of the installation's Interf folder (the EXE
// folder's sibling) over the editor's pictures ("terramaker.dbi") and makes
// it the current scripts; null on failure.
std::unique_ptr<CAutoDialog> LoadEditorScripts(const std::string& exeFolder);
// The sample scenario of the installation's exports, opened and checked as
// the editor opens it.
std::unique_ptr<terramaker::EditorSession> OpenSampleScenario(const std::string& exeFolder,
                                                              const char* idText, const char* name);
// The first object of the map (in id order) the test accepts; invalid when
// none.
CKelmoraID FindSceneObject(const CKelmoraScenarioMap* map,
                           const std::function<bool(IKelScenarioObject*)>& test);
// The centre of a control of the dialog on the screen.
POINT ControlCentre(CDialogInterf* dialog, const char* name);
// Clicks into the edit box, takes its text away and types the text.
void RetypeEdit(CDialogInterf* dialog, const char* name, const char* text);
// The centre of a row of a list box of the dialog on the screen.
POINT ListRowCentre(CDialogInterf* dialog, const char* name, int row);
// The centre of the up (or down) arrow of a spin control of the dialog.
POINT SpinArrowCentre(CDialogInterf* dialog, const char* name, bool up);
// The text of an edit box of the dialog, "" when there is none.
std::string EditText(CDialogInterf* dialog, const char* name);
// The player's hand one action at a time: the input of one pass of the loop
// is read as one state, so two clicks pushed at once may be taken as one.
// A step queues its actions once and plays them, a pause after each.
class SceneActions
{
public:
  // Queues the actions on the first call of the step and plays them; true
  // once all have run.
  bool Play(const std::function<void()>& queue);
  void Add(std::function<void()> action) { m_actions.push_back(std::move(action)); }
  bool IsPlaying() const { return m_playing; }
  // A click on a control, a list row or the up arrow of a spin of the
  // popup's dialog, and a text typed into an edit box (RetypeEdit).
  void Control(CInterface* popup, const char* name);
  void Row(CInterface* popup, const char* list, int row);
  void SpinUp(CInterface* popup, const char* spin);
  // A click on the button of a radio group, counted from 0.
  void Radio(CInterface* popup, const char* radio, int button);
  void Type(CInterface* popup, const char* edit, std::string text);

private:
  bool Run();

  std::vector<std::function<void()>> m_actions;
  std::size_t m_next = 0;
  std::uint32_t m_last = 0;
  bool m_playing = false;
};

// A list of a dialog and the text box that describes its chosen row.
struct DescribedList
{
  const char* list;
  const char* box;
  // The two rows clicked, of different descriptions.
  int first = 0;
  int second = 1;
  // The description the box must show for a row; none when the test knows
  // only that two rows are told apart.
  std::function<std::string(int)> expected;
};
// Two steps of a scene: a click on the first row, the box shows its
// description and the picture <shot>-first is taken; a click on the second
// row, the box shows the other description, the picture <shot> is taken,
// and the two pictures differ inside the box (the new text was drawn).
void AddDescriptionSteps(LoopScript& script, const std::function<CInterface*()>& popup,
                         DescribedList described, const char* shot, const std::string& work,
                         std::vector<std::string>& failures);
// Notes a failure for each caption box of the dialog that does not hold
// its text (box name, text id).
void ExpectCaptions(CDialogInterf* dialog, const std::vector<std::pair<const char*, const char*>>& captions,
                    std::vector<std::string>& failures);
// The captions of a site dialog's title and description.
const std::vector<std::pair<const char*, const char*>>& SiteTextCaptions();
// The text a text box of the dialog holds, "" when there is none.
std::string BoxText(CDialogInterf* dialog, const char* name);
// True for no picture and for the box the interface draws in place of a
// picture it lacks (a white square).
bool IsStandIn(ITransImage* picture);
// True when the picture control of the dialog shows a picture whose every
// pixel that is not a hole, drawn where the control draws it, lies inside
// the control's box: nothing of it is cut.
bool PictureWhole(CDialogInterf* dialog, const char* control);

// The network form of every object of the map, in id order: equal forms
// mean an unchanged scenario.
std::string ScenarioBytes(const CKelmoraScenarioMap* map);
}
