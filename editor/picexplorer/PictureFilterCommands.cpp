/*
 * Holds the fixed table that ties each filter menu item to its shortcut and to the filter numbers
 * and strengths that PictureFilterEngine::Dispatch switches on.
 */
#include "PictureFilterCommands.h"

// The table is built on the first call and lives until the program ends, so references into it
// stay valid.
const QList<PictureFilterCommand> &PictureFilterCommands()
{
    // Brightness 10 scales channels by 1.1, so 100 becomes 110. Emboss reads 4000 as a colour: red
    // 160, green 15, blue 0. Filters 2, 5, 7, 8, 11, 12 and 14 ignore their value.
    static const QList<PictureFilterCommand> commands = {
        {"mnuADJUSTNEGATIVE", "&Negative", "Ctrl+V", {{2, 0}}},
        {"mnuADJUSTGRAYSCALE", "&Grayscale", "Ctrl+G", {{7, 0}}},
        {"mnuADJUSTBRIGHTINC", "&Increase Brightness", "F7", {{9, 10}}},
        {"mnuADJUSTBRIGHTDEC", "&Decrease Brightness", "F6", {{9, -10}}},
        {"mnuADJUSTCONTRINC", "Increase &Contrast", "Ctrl+F7", {{10, 10}}},
        {"mnuADJUSTCONTRDEC", "Decrease C&ontrast", "Ctrl+F6", {{10, -10}}},
        {"mnuFXSATURATIONINC", "Increase &Saturation", "Shift+F7", {{16, 30}}},
        {"mnuFXSATURATIONDEC", "Decrease S&aturation", "Shift+F6", {{16, -30}, {16, 30}}},
        {"mnuADJUSTFADECORRECTION", "F&ade Correction", "F4", {{17, 90}}},
        {"mnuEFFECTSSHARPEN", "&Sharpen", "Ctrl+H", {{1, 16}}},
        {"mnuEFFECTSSOFTEN", "S&often", "Ctrl+O", {{5, 0}}},
        {"mnuEFFECTSDIFFUSE", "&Diffuse", "Ctrl+D", {{4, 1}}},
        {"mnuEFFECTSDITHER", "Di&ther", "Ctrl+I", {{12, 1}}},
        {"mnuEFFECTSEDGEENHANCE", "Edge En&hance", "Ctrl+E", {{8, 20000}}},
        {"mnuEFFECTSARTISTIC", "&Artistic", "Ctrl+A", {{11, 20}}},
        {"mnuEFFECTSEMBOSS", "E&mboss", "Ctrl+B", {{6, 4000}, {7, 0}}},
        {"mnuEFFECTSNOISE", "&Noise", "Ctrl+N", {{15, 20}}},
        {"mnuEFFECTSERODE", "E&rode", "Ctrl+R", {{14, 1}}},
    };
    return commands;
}
