#pragma once

class DMainWidget;

// The main window the program's application object opened, found among the
// top-level windows; null until it has opened, or when there are several.
DMainWidget* programMainWindow();
