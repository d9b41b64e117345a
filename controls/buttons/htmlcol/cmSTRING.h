#pragma once
// A growable text builder: the buffer doubles past the needed size when it is full, so that
// assembling a large document does not copy the whole text at each append.
#include <QString>

class cmSTRING
{
public:
    void Append(const QString &text);
    void Clear();
    QString Value() const;

    int Capacity() const { return lngCAPACITY; }
    int Length() const { return lngLENGTH; }

private:
    static QString BufferAllocate(int count);

    int lngCAPACITY = 0;
    int lngLENGTH = 0;
    QString strBUFFER;
};
