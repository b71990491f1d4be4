#pragma once

// Opening the CGI panel with 1,000 ticked devices of a simulated fleet through the window's command: the longest
// stall of the GUI event loop until the panel slides in. Needs the QApplication and a prepared program folder
// (CORVEX_HOME); prints "panel open: devices=1000 longest_stall_ms=...".
void benchPanelOpen();

// Confirming the address-range page of the add panel for 65,534 addresses where nothing listens: how long the click
// holds the window before the event loop turns again (the add is then cancelled). Prints "range add confirm: ...".
void benchRangeAddConfirm();
