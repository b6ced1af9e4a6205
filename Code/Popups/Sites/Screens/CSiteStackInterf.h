#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Screens/CKelDragDropInterf.h"

#include <memory>

class CDDStackGroup;
class CKelmoraMsgBox;
class IKelmoraObjectMap;
class StackSide;

// What the mage tower's and the mercenary camp's screens share: the
// visiting stack's side (leader, units and slots, no inventory), Esc and
// the close button, the player's gold, a word once the screen is first
// shown, and the refreshes of the stack, the site and the player.
class CSiteStackInterf : public CKelDragDropInterf
{
public:
  ~CSiteStackInterf() override;

  void OnActivate(bool active, bool byApplication) override;
  void OnObjectChanged(IKelScenarioObject* object) override;

  CDDStackGroup* GetGroup() const;

protected:
  CSiteStackInterf(const char* dialog, ITask* openingTask, CPhaseGame* phase, const CKelmoraID& siteId,
                   const CKelmoraID& stackId);

  // The stack's side from the dialog's layout pictures, the close button
  // (Esc) and the gold; the derived screen calls it once its own lists are
  // made.
  void BuildStackSide(const char* dialog, const char* closeButton);
  // The screen's first showing (a camp's offer, a tower with nothing to
  // sell).
  virtual void OnFirstActivation() = 0;
  virtual void OnStackChanged();
  virtual void OnSiteChanged() = 0;
  // Another object refreshed; whether the screen changed.
  virtual bool OnOtherChanged(const CKelmoraID& id);
  // A one-button box whose button closes the screen.
  void SayAndClose(const char* textId);
  IKelmoraObjectMap* GetMap() const;

  CPhaseGame* m_phase;
  CKelmoraID m_siteId;
  CKelmoraID m_stackId;
  std::unique_ptr<StackSide> m_side;

private:
  void CloseAfterMessage(CKelmoraMsgBox* box, bool yes);

  bool m_activated = false;
};
