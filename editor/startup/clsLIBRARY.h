#pragma once
// Clipboard keeping, help pages, icons and links.
class clsLIBRARY
{
public:
    virtual ~clsLIBRARY() = default;
};
