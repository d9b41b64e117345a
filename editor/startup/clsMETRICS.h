#pragma once
// Screen metrics in twips, read once at start-up.
class clsMETRICS
{
public:
    virtual ~clsMETRICS() = default;
    // The system's horizontal scroll bar height in twips.
    long lngSCROLLBARWIDTH = 0;
    // 340 pixels in twips; kept for the toolbar layout's fixed offset.
    long lngSYSCOMBOWIDTH = 0;
    // Refreshes the two fields and returns the toolbar offset unit, which is 25 on every screen.
    virtual double MetricsGet();

    // A count of pixels in twips at tpp twips per pixel, rounded.
    static long MetricsToTwips(long field, double tpp);

private:
    bool MetricsRefresh();
};
