/*
 * Supplies empty command handlers and one owned cursor; setting another cursor, or null, deletes
 * the one held before.
 */
#include "Strategic/Tasks/CKelFreeTask.h"

#include "Interface/Overlays/CInterfCursor.h"

CKelFreeTask::CKelFreeTask(CTaskManager* manager) : CFreeTask(manager) {}

CKelFreeTask::~CKelFreeTask() = default;

void CKelFreeTask::OnCommandStart(CCommandMsg*) {}

void CKelFreeTask::OnCommandEnd(CCommandMsg*) {}

void CKelFreeTask::SetOwnCursor(CInterfCursor* cursor)
{
  m_cursor.reset(cursor);
}
