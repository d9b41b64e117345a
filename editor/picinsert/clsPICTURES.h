#pragma once
#include <QString>

// Picture facts read from file headers, for the picture dialogs.
class clsPICTURES
{
public:
    virtual ~clsPICTURES() = default;

    // The picture (or the link around it) of the last mouse release in a page editor.
    QString strIMGSELECTED;
};
