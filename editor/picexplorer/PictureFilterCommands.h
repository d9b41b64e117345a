#pragma once
// The edit mode's filter commands: menu item, caption, shortcut and the engine runs each makes.
// Two commands are two runs: Decrease Saturation (-30, then +30 on the result: about 0.91 of
// each channel's distance from its grey is kept) and Emboss (the embossed picture turned grey).
#include <QList>

struct PictureFilterStep {
    int filter;
    int value;
};

struct PictureFilterCommand {
    const char *menu;     // the menu item's name, e.g. "mnuADJUSTNEGATIVE"
    const char *caption;  // with its access key
    const char *shortcut; // in QKeySequence's portable text
    QList<PictureFilterStep> steps;
};

// In menu order: the Adjust menu's filters (the Color submenu's six included), then Effects.
const QList<PictureFilterCommand> &PictureFilterCommands();
