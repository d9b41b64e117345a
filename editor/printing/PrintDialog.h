#pragma once
// The print dialog of every printout. It starts on the system's default queue; where the PDF
// printer is the current printer, it opens on the dialog's PDF file entry, its last, instead.
#include "startup/Services.h"
#include "startup/clsDLGHOOK.h"

#include <QComboBox>
#include <QPrintDialog>

class PrintDialog : public QPrintDialog
{
public:
    PrintDialog(QPrinter *printer, bool pdf, QWidget *parent) : QPrintDialog(printer, parent), m_pdf(pdf) {}

    // Centred on the screen, as every common dialog opens.
    int exec() override
    {
        if (svc::clsDLGHOOK)
            svc::clsDLGHOOK->DialogHookSetup();
        const int result = QPrintDialog::exec();
        if (svc::clsDLGHOOK)
            svc::clsDLGHOOK->DialogHookClose();
        return result;
    }

protected:
    void showEvent(QShowEvent *e) override
    {
        QPrintDialog::showEvent(e);
        if (m_pdf)
            if (auto *printers = findChild<QComboBox *>(QStringLiteral("printers")))
                printers->setCurrentIndex(printers->count() - 1);
        m_pdf = false;
    }

private:
    bool m_pdf;
};
