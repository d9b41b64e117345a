/*
 * Defines the global pointers through which the program reaches its services, and fills them. The
 * pointers are null until CreateAll runs, so code that may run earlier has to test them. Nothing
 * here deletes the objects. Inside svc each pointer hides the class of the same name, hence the
 * leading "::" on the types.
 */
#include "Services.h"

#include "documents/clsDOCUMENTS.h"
#include "startup/clsPICGRDNT.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsFINDREPL.h"
#include "pageedit/clsHTMLTOOLS.h"
#include "pageedit/clsPAGEEDIT.h"
#include "pageprops/clsPAGPROPS.h"
#include "picinsert/clsPICTURES.h"
#include "printing/clsPRINTING.h"
#include "spelling/clsSPELLING.h"
#include "startup/clsCOLRSTYLE.h"
#include "startup/clsDLGHOOK.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsFONTS.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsMETRICS.h"
#include "startup/clsOBJECTS.h"
#include "startup/clsREGISTRY.h"
#include "status/clsSTATUS.h"
#include "tables/clsTABLES.h"

namespace svc {
::clsCOLRSTYLE *clsCOLRSTYLE = nullptr;
::clsPAGPROPS *clsPAGPROPS = nullptr;
::clsFILEFOLDR *clsFILEFOLDR = nullptr;
::clsSTATUS *clsSTATUS = nullptr;
::clsOBJECTS *clsOBJECTS = nullptr;
::clsHTMLTOOLS *clsHTMLTOOLS = nullptr;
::clsMETRICS *clsMETRICS = nullptr;
::clsFONTS *clsFONTS = nullptr;
::clsPICTURES *clsPICTURES = nullptr;
::clsFINDREPL *clsFINDREPL = nullptr;
::clsDOCEDIT *clsDOCEDIT = nullptr;
::clsTABLES *clsTABLES = nullptr;
::clsLIBRARY *clsLIBRARY = nullptr;
::clsPRINTING *clsPRINTING = nullptr;
::clsREGISTRY *clsREGISTRY = nullptr;
::clsDOCUMENTS *clsDOCUMENTS = nullptr;
::clsPAGEEDIT *clsPAGEEDIT = nullptr;
::clsSPELLING *clsSPELLING = nullptr;
::clsDLGHOOK *clsDLGHOOK = nullptr;
::clsPICGRDNT *clsPICGRDNT = nullptr;

// The pointer is set only after the constructor returns, so a service still finds its own pointer
// null while it is being built. A pointer already filled is skipped.
template <class T> static void make(T *&ref)
{
    if (!ref)
        ref = new T();
}

void CreateAll()
{
    // The order matters to constructors: one that reaches for a service further down this list
    // finds null, unless that object was installed beforehand.
    make(clsCOLRSTYLE);
    make(clsPAGPROPS);
    make(clsFILEFOLDR);
    make(clsSTATUS);
    make(clsOBJECTS);
    make(clsHTMLTOOLS);
    make(clsMETRICS);
    make(clsFONTS);
    make(clsPICTURES);
    make(clsFINDREPL);
    make(clsDOCEDIT);
    make(clsTABLES);
    make(clsLIBRARY);
    make(clsPRINTING);
    make(clsREGISTRY);
    make(clsDOCUMENTS);
    make(clsPAGEEDIT);
    make(clsSPELLING);
    make(clsDLGHOOK);
    make(clsPICGRDNT);
}

const char *const *CreationOrder()
{
    // Kept by hand in step with the calls in CreateAll: a service added, removed or moved there
    // needs the same change here. The closing nullptr is the end mark for a caller that walks the
    // list, as no count is given.
    static const char *const order[] = {
        "clsCOLRSTYLE", "clsPAGPROPS", "clsFILEFOLDR", "clsSTATUS",  "clsOBJECTS",
        "clsHTMLTOOLS", "clsMETRICS",  "clsFONTS",     "clsPICTURES", "clsFINDREPL",
        "clsDOCEDIT",   "clsTABLES",   "clsLIBRARY",   "clsPRINTING", "clsREGISTRY",
        "clsDOCUMENTS", "clsPAGEEDIT", "clsSPELLING",  "clsDLGHOOK", "clsPICGRDNT", nullptr};
    return order;
}
} // namespace svc
