#pragma once
// The global text table: constant texts shared by many windows (registry key parts and value
// names, file names, link prefixes, toolbar keys, HTML words, number patterns, version texts).
// Filled once by TextLibraryLoad at start-up, read-only afterwards.
#include <QString>

namespace modTEXTLIB {

void TextLibraryLoad();

// The version texts for a given version: 1.2.6 gives "1.002006" and "Version: 1.002.006".
QString VersionText(int major, int minor, int revision);
QString VersionLabelText(int major, int minor, int revision);

// 1. Product
extern QString strPRODUCTNAME;        // "Pelorin HTML"
extern QString strCOMPANYNAME;        // "ZAV Software Dev."
// 2. Registry key parts
extern QString strREGROOT;            // "SOFTWARE\ZAV Software Dev.\Pelorin HTML\"
extern QString strREGDETAILS;         // "\Details"
extern QString strREGWINDOW;          // "\Window"
extern QString strREGITEMSTOTAL;      // "\Items Total"
extern QString strREGGLOBAL;          // "GLOBAL\Details"
extern QString strREGPREFERENCES;     // "frmPREFRNCE"
extern QString strREGHEADFOOT;        // "frmPAGHFSET"
extern QString strREGWINNT;           // "SOFTWARE\MICROSOFT\WINDOWS NT\CURRENTVERSION"
extern QString strREGWIN;             // "SOFTWARE\MICROSOFT\WINDOWS\CURRENTVERSION"
extern QString strHKCU;               // "-2147483647"
extern QString strHKLM;               // "-2147483646"
// 3. Registry value names
extern QString strWINDOWSTATE, strLEFT, strTOP, strWIDTH, strHEIGHT;
extern QString strWORDWRAPVERSION, strPALETTESIZE, strPROFILELOCATION, strNUMBERCHECK,
    strCAPITALSCHECK, strCHARACTERCHECK, strSPELLINGLANGUAGE, strSPELLCHECKLOADFIRST,
    strTEXTFONTNAME, strTEXTFONTSIZE;
extern QString strSTANDARDTOOLBAR, strFORMATTINGTOOLBAR, strSTATUSBAR, strSHOWBORDERS, strPAGEDETAILS;
extern QString strCMDOPENFOLDER, strCMDSAVEFOLDER;
extern QString strLISTTOTAL;
extern QString strPAGEMARGIN, strTIMEFORMAT, strFORMAT, strHYPERLINKVERSION, strFINDWHATLASTITEM,
    strMEMORYSTORE, strCONTACTSPANELWIDTH, strZOOM;
extern QString strCURRENTVERSION, strVERSIONNUMBER, strREGISTEREDOWNER;
// 4. File names and extensions
extern QString strTMPFLEXT;           // ".tmpfl"
extern QString strDICTUS, strDICTUK;  // "Wordslst_US.dct", "Wordslst_UK.dct"
extern QString strPROFILEFILE;        // "My Profile.prb"
extern QString strFRAMESINDEX;        // "FramesIndex.html"
extern QString strTEMPLATESFOLDER;    // program folder + "/Templates"
// 5. Link prefixes and targets
extern QString strHTTP, strHTTPS, strFTP, strFILE, strMAILTO, strNEWS, strWWW, strOTHER;
extern QString strTARGETNONE, strTARGETBLANK, strTARGETPARENT, strTARGETSELF, strTARGETTOP, strTARGET;
extern QString strSHELLOPEN;          // "OPEN"
// 6. HTML words
extern QString strHTMLAHREF, strHTMLACLOSE, strHTMLA, strHTMLHREF, strHTMLFONTFACE, strHTMLFONTCLOSE,
    strHTMLTABLE, strHTMLTR, strHTMLTD, strHTMLBORDER, strHTMLCELLSPACING, strHTMLCELLPADDING,
    strHTMLBACKGROUND, strHTMLBGCOLOR, strHTMLBORDERCOLOR, strHTMLBORDERCOLORDARK,
    strHTMLBORDERCOLORLIGHT, strHTMLWIDTH, strHTMLLEFT, strHTMLALIGN, strHTMLVALIGN;
// 7. Alignment words
extern QString strALIGNLEFT, strALIGNCENTER, strALIGNRIGHT, strALIGNTOP, strALIGNMIDDLE, strALIGNBOTTOM;
// 8. Toolbar button keys
extern QString strKEYBOLD, strKEYITALIC, strKEYUNDERLINE, strKEYNUMBERING, strKEYBULLETS,
    strKEYINDENTDECREASE, strKEYINDENTINCREASE, strKEYALIGNLEFT, strKEYALIGNCENTER, strKEYALIGNRIGHT,
    strKEYCOLOR;
extern QString strKEYNEW, strKEYCUT, strKEYCOPY, strKEYPASTE, strKEYUNDO, strKEYREDO, strKEYSAVE,
    strKEYSPELLING;
extern QString strKEYPRINT, strKEYCLOSE, strKEYPAGEFIRST, strKEYPAGEPREVIOUS, strKEYPAGENEXT,
    strKEYPAGELAST, strKEYZOOMIN, strKEYZOOMOUT;
// 9. Words of single windows
extern QString strPRINTPREVIEW, strOPEN, strSAVEAS, strRENAME, strMOVETO, strCOPYTO, strDESKTOP,
    strMYDOCUMENTS, strMYCOMPUTER, strFRAMEAUTO, strFRAMENO, strFRAMEYES, strFRAMENORESIZE, strREPORT,
    strFONTSAMPLE;
// 10. Fonts
extern QString strFONTCOURIERNEW, strFONTARIAL, strFONTHELVETICA;
// 11. Component class names
extern QString strBLOCKFMTNAMESPARAM, strINSERTTABLEPARAM;
// 12. Number patterns and numbers
extern QString strFORMAT00, strFORMAT000, strFORMATHASH00, strDATEFORMAT, strPI;
extern long lngVISITEDLINKCOLOR;     // 8388736: red 128, green 0, blue 128
// 13. Version texts
extern QString strVERSION, strVERSIONLABEL;

} // namespace modTEXTLIB
