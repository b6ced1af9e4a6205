#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

class CKelPlayer;

namespace terramaker
{
// Sets the computer-player attitude of a listed player; the player found by
// the check pass is the one the change pass changes.
class CVisitorPlayerSetAttitude : public CEditorVisitor
{
public:
  CVisitorPlayerSetAttitude(const CKelmoraID& playerId, const LAttitudesCategory& attitude,
                            IKelmoraObjectMap* objectMap);

  bool VisitPlayerList(int mode, CKelPlayerList* players) override;

private:
  CKelmoraID m_playerId;
  LAttitudesCategory m_attitude;
  CKelPlayer* m_player = nullptr;
};

bool ApplyPlayerSetAttitude(const CKelmoraID& playerId, const LAttitudesCategory& attitude,
                            IKelmoraObjectMap* objectMap, int mode);
}
