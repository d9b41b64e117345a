#include "clsPAGEEDIT.h"

void clsPAGEEDIT::ProfileUpdateMenu()
{
    // The Insert > My Profile items come with the main window's menus.
}
