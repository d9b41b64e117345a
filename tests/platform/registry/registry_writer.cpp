// Writes many values into a registry file, as a second instance of the program would.
// Usage: registry_writer <file> <prefix> <count>
#include "platform/registry/Registry.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    platform::Registry reg(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const int n = QString::fromLocal8Bit(argv[3]).toInt();
    for (int i = 0; i < n; ++i)
        if (!reg.setValue(platform::Registry::HKEY_CURRENT_USER, "SOFTWARE\\Test\\Shared",
                          prefix + QString::number(i), platform::RegValue::sz(QString::number(i))))
            return 1;
    return 0;
}
