#pragma once

// Whether dragging on the minimap may start: a program-wide counter that
// starts at 1; true adds one, false takes one away (calls nest).
void SetMinimapDragEnabled(bool enabled);
bool IsMinimapDragEnabled();
