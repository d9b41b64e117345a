#pragma once
// HTML tools of the page editing engine: clean-up, snap to grid.
class clsHTMLTOOLS
{
public:
    virtual ~clsHTMLTOOLS() = default;
};
