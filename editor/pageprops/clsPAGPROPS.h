#pragma once
// Page properties service: the page's title, META tags, colours and margins.
class clsPAGPROPS
{
public:
    virtual ~clsPAGPROPS() = default;
};
