#pragma once

class ITask;

// Ends the task that opened a popup: its manager is left without a task and
// the task, with the popup it owns, is deleted at the top of the next loop
// pass, since the popup's own button usually asks for this.
void ClosePopup(ITask* openingTask);
// The same, with the next task in its place (a message box, a further
// screen) made current at once. Once the opening task has ended, neither
// touches the manager (the next task is deleted).
void ReplacePopupTask(ITask* openingTask, ITask* next);
