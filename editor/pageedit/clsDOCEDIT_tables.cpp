// The dialog commands of the edit command layer that open the table tools.
#include "clsDOCEDIT.h"

#include "tables/frmTBLPAINT.h"
#include "tables/frmTBLPROPS.h"

void clsDOCEDIT::TABLEPROPS() { frmTBLPROPS::ShowModeless(); }

void clsDOCEDIT::PALPAINTER() { frmTBLPAINT::ShowModeless(); }
