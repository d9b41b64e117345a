#pragma once
// The twenty service objects: one instance each, created by Main in a fixed order and kept for
// the whole run. Reach them as svc::clsDOCUMENTS->DocumentSaveExists().
class clsCOLRSTYLE;
class clsPAGPROPS;
class clsFILEFOLDR;
class clsSTATUS;
class clsOBJECTS;
class clsHTMLTOOLS;
class clsMETRICS;
class clsFONTS;
class clsPICTURES;
class clsFINDREPL;
class clsDOCEDIT;
class clsTABLES;
class clsLIBRARY;
class clsPRINTING;
class clsREGISTRY;
class clsDOCUMENTS;
class clsPAGEEDIT;
class clsSPELLING;
class clsDLGHOOK;
class clsPICGRDNT;

namespace svc {
extern clsCOLRSTYLE *clsCOLRSTYLE;
extern clsPAGPROPS *clsPAGPROPS;
extern clsFILEFOLDR *clsFILEFOLDR;
extern clsSTATUS *clsSTATUS;
extern clsOBJECTS *clsOBJECTS;
extern clsHTMLTOOLS *clsHTMLTOOLS;
extern clsMETRICS *clsMETRICS;
extern clsFONTS *clsFONTS;
extern clsPICTURES *clsPICTURES;
extern clsFINDREPL *clsFINDREPL;
extern clsDOCEDIT *clsDOCEDIT;
extern clsTABLES *clsTABLES;
extern clsLIBRARY *clsLIBRARY;
extern clsPRINTING *clsPRINTING;
extern clsREGISTRY *clsREGISTRY;
extern clsDOCUMENTS *clsDOCUMENTS;
extern clsPAGEEDIT *clsPAGEEDIT;
extern clsSPELLING *clsSPELLING;
extern clsDLGHOOK *clsDLGHOOK;
extern clsPICGRDNT *clsPICGRDNT;

// Creates the twenty objects in the start-up order; a second call does nothing. Objects that
// already exist (a test may install its own) are kept.
void CreateAll();
// The names of the classes in the order CreateAll creates them.
const char *const *CreationOrder();
} // namespace svc
