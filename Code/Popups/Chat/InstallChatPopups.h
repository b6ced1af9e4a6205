#pragma once

// Gives the strategic screen the popup of a computer player's message.
// Called once at program start.
void InstallChatPopups();
