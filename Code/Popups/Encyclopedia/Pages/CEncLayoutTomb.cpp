/*
 * Lists a tomb's entries as one text, built from scratch by the constructor and again when the
 * shown tomb changes.
 */
#include "Popups/Encyclopedia/Pages/CEncLayoutTomb.h"

#include "Popups/Encyclopedia/Texts/EncObjectTexts.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/Features/CKelTomb.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"

CEncLayoutTomb::CEncLayoutTomb(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                               const CKelmoraID& tomb)
    : IEncLayout(host, rect, &tomb, "DLG_TOMB", objectMap)
{
  InstallErasers({"TXT_INFO"});
  Fill(FindObjectAs<CKelTomb>(objectMap, &tomb));
}

void CEncLayoutTomb::OnObjectChanged(IKelScenarioObject* object)
{
  if (IsSubject(object))
    Fill(object);
}

void CEncLayoutTomb::Fill(IKelScenarioObject* object)
{
  // The cast also gives null for a null object, so a tomb that is not found leaves the text
  // untouched.
  const auto* tomb = dynamic_cast<const CKelTomb*>(object);
  if (tomb == nullptr)
    return;
  std::vector<EncTombEntry> entries;
  for (auto it = tomb->BeginEntries(); it != tomb->EndEntries(); ++it)
  {
    EncTombEntry entry;
    entry.stack = it->stackName ? it->stackName->GetText() : "";
    if (it->killer)
    {
      // The entry holds the killer's id, so the name is looked up on the map. A killer that is not
      // found gives an empty name, and the entry is still listed.
      const CKelPlayer* killer = FindObjectAs<CKelPlayer>(GetObjectMap(), it->killer.Get());
      entry.killer = killer != nullptr ? killer->GetName() : "";
    }
    entries.push_back(entry);
  }
  SetText("TXT_INFO", EncTombText(entries).c_str());
}
