#pragma once
// Table tools: insert, rows and columns, properties, paint, fill.
class clsTABLES
{
public:
    virtual ~clsTABLES() = default;
};
