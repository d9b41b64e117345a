/*
 * Gives a table of shared texts and one colour number their storage, and fills them in a single
 * pass. The texts start empty and the number starts at 0; a read before TextLibraryLoad has run
 * yields those values without any error. They are plain writable globals with no lock, so the load
 * has to be finished before other threads or windows read them, and nothing here stops later code
 * from changing one. The two version functions do not touch the table; the load calls them for its
 * last two entries.
 */
#include "modTEXTLIB.h"

#include "startup/ProgramFolder.h"

namespace modTEXTLIB {

// A new text needs a declaration in the header, a definition here and an assignment in
// TextLibraryLoad. If the assignment is forgotten the program still compiles and links, but the
// text stays empty.
QString strPRODUCTNAME, strCOMPANYNAME;
QString strREGROOT, strREGDETAILS, strREGWINDOW, strREGITEMSTOTAL, strREGGLOBAL, strREGPREFERENCES,
    strREGHEADFOOT, strREGWINNT, strREGWIN, strHKCU, strHKLM;
QString strWINDOWSTATE, strLEFT, strTOP, strWIDTH, strHEIGHT;
QString strWORDWRAPVERSION, strPALETTESIZE, strPROFILELOCATION, strNUMBERCHECK, strCAPITALSCHECK,
    strCHARACTERCHECK, strSPELLINGLANGUAGE, strSPELLCHECKLOADFIRST, strTEXTFONTNAME, strTEXTFONTSIZE;
QString strSTANDARDTOOLBAR, strFORMATTINGTOOLBAR, strSTATUSBAR, strSHOWBORDERS, strPAGEDETAILS;
QString strCMDOPENFOLDER, strCMDSAVEFOLDER;
QString strLISTTOTAL;
QString strPAGEMARGIN, strTIMEFORMAT, strFORMAT, strHYPERLINKVERSION, strFINDWHATLASTITEM, strMEMORYSTORE,
    strCONTACTSPANELWIDTH, strZOOM;
QString strCURRENTVERSION, strVERSIONNUMBER, strREGISTEREDOWNER;
QString strTMPFLEXT, strDICTUS, strDICTUK, strPROFILEFILE, strFRAMESINDEX, strTEMPLATESFOLDER;
QString strHTTP, strHTTPS, strFTP, strFILE, strMAILTO, strNEWS, strWWW, strOTHER;
QString strTARGETNONE, strTARGETBLANK, strTARGETPARENT, strTARGETSELF, strTARGETTOP, strTARGET;
QString strSHELLOPEN;
QString strHTMLAHREF, strHTMLACLOSE, strHTMLA, strHTMLHREF, strHTMLFONTFACE, strHTMLFONTCLOSE, strHTMLTABLE,
    strHTMLTR, strHTMLTD, strHTMLBORDER, strHTMLCELLSPACING, strHTMLCELLPADDING, strHTMLBACKGROUND,
    strHTMLBGCOLOR, strHTMLBORDERCOLOR, strHTMLBORDERCOLORDARK, strHTMLBORDERCOLORLIGHT, strHTMLWIDTH,
    strHTMLLEFT, strHTMLALIGN, strHTMLVALIGN;
QString strALIGNLEFT, strALIGNCENTER, strALIGNRIGHT, strALIGNTOP, strALIGNMIDDLE, strALIGNBOTTOM;
QString strKEYBOLD, strKEYITALIC, strKEYUNDERLINE, strKEYNUMBERING, strKEYBULLETS, strKEYINDENTDECREASE,
    strKEYINDENTINCREASE, strKEYALIGNLEFT, strKEYALIGNCENTER, strKEYALIGNRIGHT, strKEYCOLOR;
QString strKEYNEW, strKEYCUT, strKEYCOPY, strKEYPASTE, strKEYUNDO, strKEYREDO, strKEYSAVE, strKEYSPELLING;
QString strKEYPRINT, strKEYCLOSE, strKEYPAGEFIRST, strKEYPAGEPREVIOUS, strKEYPAGENEXT, strKEYPAGELAST,
    strKEYZOOMIN, strKEYZOOMOUT;
QString strPRINTPREVIEW, strOPEN, strSAVEAS, strRENAME, strMOVETO, strCOPYTO, strDESKTOP, strMYDOCUMENTS,
    strMYCOMPUTER, strFRAMEAUTO, strFRAMENO, strFRAMEYES, strFRAMENORESIZE, strREPORT, strFONTSAMPLE;
QString strFONTCOURIERNEW, strFONTARIAL, strFONTHELVETICA;
QString strBLOCKFMTNAMESPARAM, strINSERTTABLEPARAM;
QString strFORMAT00, strFORMAT000, strFORMATHASH00, strDATEFORMAT, strPI;
// A number among the texts; until the load sets it, it is 0, which is black as a colour value.
long lngVISITEDLINKCOLOR = 0;
QString strVERSION, strVERSIONLABEL;

QString VersionText(int major, int minor, int revision)
{
    // Padding to three digits keeps minor and revision in fixed places, so the text also reads as
    // one decimal number that grows with the version: 1.9.0 gives 1.009000 and 1.10.0 gives
    // 1.010000. This holds while both parts stay below 1000; rightJustified does not cut a longer
    // number, which would shift the digits after it.
    return QString::number(major) + "." + QString::number(minor).rightJustified(3, '0')
        + QString::number(revision).rightJustified(3, '0');
}

QString VersionLabelText(int major, int minor, int revision)
{
    // The padding is the same as in VersionText, but the second dot and the leading word make this
    // a text for reading only: it cannot be converted to a number.
    return "Version: " + QString::number(major) + "." + QString::number(minor).rightJustified(3, '0') + "."
        + QString::number(revision).rightJustified(3, '0');
}

void TextLibraryLoad()
{
    // These two come first because strREGROOT is joined from their values; assigned after it, they
    // would be missing from the path.
    strPRODUCTNAME = "Pelorin HTML";
    strCOMPANYNAME = "ZAV Software Dev.";
    // The root ends in a backslash, while the details, window and items total parts begin with
    // one, so a name fits between them: root, "frmPREFRNCE" and "\Details" join with single
    // backslashes. strREGGLOBAL has no leading backslash and can follow the root directly.
    strREGROOT = "SOFTWARE\\" + strCOMPANYNAME + "\\" + strPRODUCTNAME + "\\";
    strREGDETAILS = "\\Details";
    strREGWINDOW = "\\Window";
    strREGITEMSTOTAL = "\\Items Total";
    strREGGLOBAL = "GLOBAL\\Details";
    strREGPREFERENCES = "frmPREFRNCE";
    strREGHEADFOOT = "frmPAGHFSET";
    strREGWINNT = "SOFTWARE\\MICROSOFT\\WINDOWS NT\\CURRENTVERSION";
    strREGWIN = "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION";
    // Decimal texts of signed 32-bit numbers with the top bit set; read as unsigned they are
    // 0x80000001 and 0x80000002. They need converting before use as numbers.
    strHKCU = "-2147483647";
    strHKLM = "-2147483646";

    // These are names of stored values, not captions: with a changed spelling, a value stored
    // under the old name is no longer found.
    strWINDOWSTATE = "Window State";
    strLEFT = "Left";
    strTOP = "Top";
    strWIDTH = "Width";
    strHEIGHT = "Height";
    strWORDWRAPVERSION = "Word Wrap Version";
    strPALETTESIZE = "Palette Size";
    strPROFILELOCATION = "Profile Location";
    strNUMBERCHECK = "Number Check";
    strCAPITALSCHECK = "Capitals Check";
    strCHARACTERCHECK = "Character Check";
    strSPELLINGLANGUAGE = "Spelling Language Version";
    strSPELLCHECKLOADFIRST = "Spell Check Load on First";
    strTEXTFONTNAME = "Text Font Name";
    strTEXTFONTSIZE = "Text Font Size";
    strSTANDARDTOOLBAR = "Standard Toolbar";
    strFORMATTINGTOOLBAR = "Formatting Toolbar";
    strSTATUSBAR = "Status Bar";
    strSHOWBORDERS = "SHOWBORDERS";
    strPAGEDETAILS = "PAGEDETAILS";
    strCMDOPENFOLDER = "CMD Open Folder";
    strCMDSAVEFOLDER = "CMD Save Folder";
    strLISTTOTAL = "List Total";
    strPAGEMARGIN = "Page Margin";
    strTIMEFORMAT = "Time Format";
    strFORMAT = "Format";
    strHYPERLINKVERSION = "Hyperlink Version";
    strFINDWHATLASTITEM = "Find What Last Item";
    strMEMORYSTORE = "Memory Store";
    strCONTACTSPANELWIDTH = "Contacts Panel Width";
    strZOOM = "Zoom";
    strCURRENTVERSION = "CurrentVersion";
    strVERSIONNUMBER = "VersionNumber";
    strREGISTEREDOWNER = "RegisteredOwner";

    strTMPFLEXT = ".tmpfl";
    strDICTUS = "Wordslst_US.dct";
    strDICTUK = "Wordslst_UK.dct";
    strPROFILEFILE = "My Profile.prb";
    strFRAMESINDEX = "FramesIndex.html";
    // An unknown program folder leaves the text empty. Without the test it would become
    // "/Templates", a folder at the root of the file system.
    const QString folder = ProgramFolder::path();
    strTEMPLATESFOLDER = folder.isEmpty() ? QString() : folder + "/Templates";

    strHTTP = "http://";
    strHTTPS = "https://";
    strFTP = "ftp://";
    strFILE = "file://";
    strMAILTO = "mailto:";
    strNEWS = "news:";
    strWWW = "www.";
    strOTHER = "Other";
    strTARGETNONE = "None";
    strTARGETBLANK = "_blank";
    strTARGETPARENT = "_parent";
    strTARGETSELF = "_self";
    strTARGETTOP = "_top";
    strTARGET = "TARGET";
    strSHELLOPEN = "OPEN";

    // The fragments differ in how much they hold: "<A HREF" stops before the equals sign, "<FONT
    // FACE=" includes it, and names such as "TABLE" have no brackets. Whoever joins them adds the
    // rest.
    strHTMLAHREF = "<A HREF";
    strHTMLACLOSE = "</A>";
    strHTMLA = "A";
    strHTMLHREF = "HREF";
    strHTMLFONTFACE = "<FONT FACE=";
    strHTMLFONTCLOSE = "</FONT>";
    strHTMLTABLE = "TABLE";
    strHTMLTR = "TR";
    strHTMLTD = "TD";
    strHTMLBORDER = "BORDER";
    strHTMLCELLSPACING = "CELLSPACING";
    strHTMLCELLPADDING = "CELLPADDING";
    strHTMLBACKGROUND = "BACKGROUND";
    strHTMLBGCOLOR = "BGCOLOR";
    strHTMLBORDERCOLOR = "BORDERCOLOR";
    strHTMLBORDERCOLORDARK = "BORDERCOLORDARK";
    strHTMLBORDERCOLORLIGHT = "BORDERCOLORLIGHT";
    strHTMLWIDTH = "WIDTH";
    strHTMLLEFT = "LEFT";
    strHTMLALIGN = "ALIGN";
    strHTMLVALIGN = "VALIGN";

    // strALIGNLEFT and strALIGNTOP hold the same texts as strLEFT and strTOP, which are registry
    // value names; keep them apart, so that changing one use leaves the other alone.
    strALIGNLEFT = "Left";
    strALIGNCENTER = "Center";
    strALIGNRIGHT = "Right";
    strALIGNTOP = "Top";
    strALIGNMIDDLE = "Middle";
    strALIGNBOTTOM = "Bottom";

    strKEYBOLD = "BOLD";
    strKEYITALIC = "ITALIC";
    strKEYUNDERLINE = "UNDERLINE";
    strKEYNUMBERING = "NUMBERING";
    strKEYBULLETS = "BULLETS";
    strKEYINDENTDECREASE = "INDENTDECREASE";
    strKEYINDENTINCREASE = "INDENTINCREASE";
    strKEYALIGNLEFT = "ALIGNLEFT";
    strKEYALIGNCENTER = "ALIGNCENTER";
    strKEYALIGNRIGHT = "ALIGNRIGHT";
    strKEYCOLOR = "COLOR";
    strKEYNEW = "NEW";
    strKEYCUT = "CUT";
    strKEYCOPY = "COPY";
    strKEYPASTE = "PASTE";
    strKEYUNDO = "UNDO";
    strKEYREDO = "REDO";
    strKEYSAVE = "SAVE";
    strKEYSPELLING = "SPELLING";
    strKEYPRINT = "PRINT";
    strKEYCLOSE = "CLOSE";
    strKEYPAGEFIRST = "PAGEFIRST";
    strKEYPAGEPREVIOUS = "PAGEPREVIOUS";
    strKEYPAGENEXT = "PAGENEXT";
    strKEYPAGELAST = "PAGELAST";
    strKEYZOOMIN = "ZOOMIN";
    strKEYZOOMOUT = "ZOOMOUT";

    strPRINTPREVIEW = "Print Preview"; // the start of the print preview's title, as the user reads it
    strOPEN = "Open";
    strSAVEAS = "Save As"; // the save dialogs' title, as the user reads it
    strRENAME = "RENAME";
    strMOVETO = "MOVE TO";
    strCOPYTO = "COPY TO";
    strDESKTOP = "Desktop";
    strMYDOCUMENTS = "My Documents";
    strMYCOMPUTER = "My Computer";
    strFRAMEAUTO = "auto";
    strFRAMENO = "no";
    strFRAMEYES = "yes";
    strFRAMENORESIZE = "noresize";
    strREPORT = "Report.";
    strFONTSAMPLE = "ABC xyz 123";

    strFONTCOURIERNEW = "Courier New";
    strFONTARIAL = "Arial";
    strFONTHELVETICA = "Helvetica";

    strBLOCKFMTNAMESPARAM = "DEGetBlockFmtNamesParam.DEGetBlockFmtNamesParam.1";
    strINSERTTABLEPARAM = "DEInSERTTableParam.DEInSERTTableParam.1";

    // The digits in the names leave out the decimal point: strFORMAT00 is "0.0" and strFORMAT000
    // is "0.00".
    strFORMAT00 = "0.0";
    strFORMAT000 = "0.00";
    strFORMATHASH00 = "##.00";
    strDATEFORMAT = "YYYY/MM/DD";
    strPI = "3.14159265359";
    // Blue sits in the third byte: 128 * 65536 + 128 = 8388736.
    lngVISITEDLINKCOLOR = 8388736;

    // Both texts are made from the same three numbers, so they cannot name different versions.
    strVERSION = VersionText(PELORIN_VERSION_MAJOR, PELORIN_VERSION_MINOR, PELORIN_VERSION_PATCH);
    strVERSIONLABEL = VersionLabelText(PELORIN_VERSION_MAJOR, PELORIN_VERSION_MINOR, PELORIN_VERSION_PATCH);
}

} // namespace modTEXTLIB
