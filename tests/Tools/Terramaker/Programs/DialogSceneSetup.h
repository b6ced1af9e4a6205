#pragma once

#include "Base/CKelmoraID.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CAutoDialog;
class CDialogInterf;
class CKelmoraScenarioMap;
class IKelScenarioObject;
class IKelmoraObjectMap;
struct POINT;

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
// folder's sibling) and makes it the current scripts; null on failure.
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
}
