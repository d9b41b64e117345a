#pragma once

namespace platform {

// Chooses how the page views are put on the screen; call once the application exists and
// before the first page view. Where the engine draws its pages without a graphics card (its GPU
// switched off, or OpenGL itself drawn in software), the views draw in software too: composing
// the window through an OpenGL drawn in software costs a whole window's drawing at every
// update, some 20 to 50 ms, where the software views draw only what changed. A choice made
// for the run (QT_QUICK_BACKEND, QSG_RHI_BACKEND) stands.
void pageGraphicsSetup();

}
